#pragma once

#include <string>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/event.h"
#include "engine/core/color.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Button;
class Image;
class Picture;
class Text;

// Draws the house adverts: a banner, and a page that fills the screen. It runs on real time, as the game stands still
// behind the page.
class HouseAdvertBoard final : public Component {
 public:
  Delegate<> onClicked;
  // A video has run to its end.
  Delegate<> onWatched;
  Delegate<> onClosed;

  void ShowBanner(bool isShown);
  // A video is a page with a countdown. Either can be closed at any time.
  void ShowPage(bool isVideo);
  bool IsPageShown() const;

  void Describe(Fields& fields) override;
  void Validate() const override;
  void OnCreate() override;
  void OnUpdate() override;

 private:
  struct Poster {
    Asset<Picture> picture;
    Color color;
    std::string title;
    std::string sloganKey;

    void Describe(Fields& fields);
  };

  // A place where a poster hangs.
  struct Frame {
    Ref<SceneObject> root;
    Ref<Image> background;
    Ref<Image> picture;
    Ref<Text> title;
    // Hands the new poster's `sloganKey` to whatever shows it in the player's language.
    Event<std::string> onSlogan;
    std::size_t nextPoster = 0;
    // Real seconds since this poster went up.
    float age = 0;

    void HangNext(const std::vector<Poster>& posters);
    void Describe(Fields& fields);
  };

  void AnimatePage();
  void RunCountdown();
  void Like();
  void Close();

  std::vector<Poster> posters;
  Frame banner;
  Frame page;
  // Seconds that one poster stays on the banner, and that a video lasts.
  float bannerSeconds = 20;
  float videoSeconds = 5;

  Ref<Transform> rays;
  Ref<Button> closeButton;
  Ref<Button> likeButton;
  // Takes the button's place once it has been pressed.
  Ref<SceneObject> thanks;
  // Shown while a video runs, and after it.
  Ref<SceneObject> countdown;
  Ref<SceneObject> rewardEarned;
  Ref<Text> secondsLeft;
  Ref<Image> progress;
};

}  // namespace engine
