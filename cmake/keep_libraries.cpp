// Linked into sanitized programs only. Once the GL driver has been unloaded, the leak check takes all that its
// globals held for leaks, and can no longer tell whose they are. So nothing is ever unloaded.
extern "C" int dlclose(void*) { return 0; }
