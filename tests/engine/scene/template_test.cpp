/*
 * Writes a content folder of template files, then checks what objects built from them look like
 * and what the content check reports about faulty ones. The fixture's constructor lays down the
 * settings and a "base" template, and each test adds templates that build on it before it loads or
 * checks anything.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/content/content_check.h"
#include "engine/physics/collider.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class TemplateTest : public EngineTest {
 protected:
  TemplateTest() {
    options.contentDir = options.dataDir / "content";
    std::filesystem::create_directories(options.contentDir / "templates");
    std::ofstream(options.contentDir / "settings.json") << R"({"productName": "Test"})";
    Write("base",
          R"({"name": "Base", "components": {"SphereCollider": {"radius": 2, "center": [0, 1, 0]}, "BoxCollider": {}},
                      "children": [{"name": "Arm", "children": [{"name": "Hand", "position": [1, 0, 0]}]}]})");
  }

  // The file name without its extension is the name that "template" refers to. The stream is a
  // temporary, so the file is closed before the call returns.
  void Write(const std::string& name, const std::string& json) {
    std::ofstream(options.contentDir / "templates" / (name + ".json")) << json;
  }
};

TEST_F(TemplateTest, ChangesAreLaidOverATemplateAndLeaveItAsItWas) {
  Write("derived", R"({"template": "base", "components": {"SphereCollider": {"radius": 3}, "BoxCollider": null}})");
  // "Arm/Hand" changes a child that the template has, while the plain name "Hat" adds one. The
  // second object gives no name and so is called "Base", as its template says.
  LoadObjects(
      R"([{"template": "derived", "name": "Placed", "children": [{"name": "Arm/Hand", "scale": 2}, {"name": "Hat"}]},
                  {"template": "base"}])");

  EXPECT_EQ(Named<SphereCollider>("Placed").radius, 3);
  // Only the radius was overridden; the center still comes from base.
  EXPECT_EQ(Named<SphereCollider>("Placed").center, kUp);
  EXPECT_FALSE(Named("Placed").GetComponent<BoxCollider>());
  EXPECT_TRUE(Named("Placed").FindChild("Hat"));
  const Transform& hand = Named("Placed").FindChild("Arm/Hand")->GetTransform();
  EXPECT_EQ(hand.localPosition, kRight);
  EXPECT_EQ(hand.localScale, Vec3(2));
  EXPECT_EQ(Named<SphereCollider>("Base").radius, 2);
  EXPECT_EQ(Named("Base").FindChild("Arm/Hand")->GetTransform().localScale, kOne);
}

TEST_F(TemplateTest, TheCheckNamesTheFileInWhichEachFaultIsWritten) {
  Write("loop", R"({"name": "Loop", "children": [{"template": "loop"}]})");
  Write("override", R"({"template": "base", "components": {"SphereCollider": {"radius": "wide"}}})");
  Write("path", R"({"template": "base", "children": [{"name": "Arm/Foot"}]})");
  // ElementsAre also fixes the number of reports, so a fault blamed on base as well would fail
  // here. A path such as "Arm/Foot" must lead to an existing child, and a template that contains
  // itself has to end in a report.
  EXPECT_THAT(CheckContentFiles(),
              ElementsAre(HasSubstr("templates/loop.json: /children/0/template: the template 'loop' contains itself"),
                          HasSubstr("templates/override.json: /components/SphereCollider/radius: expected a number"),
                          HasSubstr("templates/path.json: /children/0/name: the template has no child")));
}

}  // namespace
