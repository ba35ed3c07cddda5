# Shared by ./run, ./test, tools/fuzz and .ci/run, which set `root` to the checkout. Progress goes to standard error.

packages() {
  sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$root/packages.txt" "$@"
}

is_debian_12() {
  [ -r /etc/os-release ] && (. /etc/os-release && [ "${ID:-}" = debian ] && [ "${VERSION_ID:-}" = 12 ])
}

missing_packages() {
  installed=$(dpkg-query --show --showformat '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
  packages "$@" | grep -vxF "$installed" || true
}

as_root() {
  if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi
}

# install_missing_packages [FURTHER LIST]
install_missing_packages() {
  if ! is_debian_12; then
    [ -f "$root/build/release/build.ninja" ] ||
      echo "This is not Debian 12. Install what matches these packages yourself:" $(packages "$@") >&2
    return 0
  fi
  missing=$(missing_packages "$@")
  [ -n "$missing" ] || return 0
  if [ "$(id -u)" != 0 ] && ! command -v sudo >/dev/null; then
    echo "As root, run: apt-get install" $missing >&2
    return 1
  fi
  echo "Installing" $missing >&2
  as_root apt-get update -qq </dev/null >&2
  as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing </dev/null >&2
}

# One job a core, but no more than the memory holds at about 700 MB each. JOBS overrides it.
job_count() {
  cores=$(getconf _NPROCESSORS_ONLN)
  command -v nproc >/dev/null && cores=$(nproc)
  fitting=$(awk '/^MemTotal/ { print int($2 / 700000) + 1 }' /proc/meminfo 2>/dev/null || echo "$cores")
  echo "${JOBS:-$((fitting < cores ? fitting : cores))}"
}

# build PRESET TARGET
build() {
  [ -f "$root/build/$1/build.ninja" ] || cmake -S "$root" --preset "$1" >&2
  cmake --build "$root/build/$1" --target "$2" --parallel "$(job_count)" >&2
}

# run_tests PRESET [CTEST ARGUMENTS]
run_tests() {
  folder="$root/build/$1"
  shift
  ctest --test-dir "$folder" --parallel "$(job_count)" --output-on-failure --no-tests=error --timeout 600 "$@"
}
