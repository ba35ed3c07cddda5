/*
 * Registers the engine's own component classes, grouped roughly by the part of the engine they
 * belong to. A new engine component needs its header included here and its name in one of the
 * lists.
 */
#include "engine/animation/animator.h"
#include "engine/animation/bone_socket.h"
#include "engine/animation/constraints.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/navigation/nav_mesh_surface.h"
#include "engine/online/house_advert_board.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/collider.h"
#include "engine/platform/application.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/camera.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween_animation.h"
#include "engine/ui/canvas.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_mesh.h"

namespace engine {

// The `Application` constructor calls this on the table that came with the game's classes, then
// moves that table into the service. Both kinds therefore end up in one place, before the window
// opens or a scene loads.
void AddEngineTypes(ComponentTypes& types) {
  types.Add<Animator, BoneSocket, PositionConstraint, LookAtConstraint, TweenAnimation>();

  types.Add<AudioSource>();

  types.Add<NavMeshSurface, NavObstacle, NavMeshAgent>();

  types.Add<SphereCollider, BoxCollider, CapsuleCollider, Rigidbody, ConstantForce, CharacterJoint>();

  types.Add<Camera, Lighting, MeshRenderer, SkinnedMeshRenderer, SpriteRenderer, BlobShadow, ParticleSystem>();

  types.Add<Canvas, CanvasGroup, RectTransform, RectMask, RowLayout, GridLayout, ContentSizeFitter>();
  types.Add<Image, Text, TextMesh, Button, Toggle, Slider, Dropdown, ScrollView, EventTrigger>();

  types.Add<HouseAdvertBoard>();
}

}  // namespace engine
