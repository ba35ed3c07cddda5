/*
 * Adds the user interface's manager, its notices and the reusable widgets to the caller's table,
 * so that screens and popups can be put together from them in content.
 */
#include "app/game_types.h"
#include "quillkit/ui/ui_animation.h"
#include "ui/notices/popup_mes.h"
#include "ui/notices/ui_toast.h"
#include "ui/ui_animation.h"
#include "ui/ui_manager.h"
#include "ui/widgets/content_size_helper.h"
#include "ui/widgets/lines.h"
#include "ui/widgets/ui_gradient.h"
#include "ui/widgets/ui_slider.h"
#include "ui/widgets/ui_sound.h"
#include "ui/widgets/ui_tab_view.h"
#include "ui/widgets/ui_text_effect_manager.h"
#include "ui/widgets/ui_text_number.h"
#include "ui/widgets/ui_time_count_down.h"
#include "ui/widgets/ui_vibrate.h"

void AddWidgetTypes(engine::ComponentTypes& types) {
  // UIAnimation exists twice, globally and in Pelvar::UI, each with its own ui_animation.h. Both
  // need an entry, and the second must be written with its namespace.
  types.Add<UIManager, UIAnimation, Pelvar::UI::UIAnimation, UIToast, PopupMes>();
  types.Add<UIToggle, UIVibrate, UISlider, UITabView, UITextNumber, UITimeCountDown, UITextEffectManager>();
  types.Add<UISound, ContentSizeHelper, UIGradient, LineRectScript, LineScript>();
}
