/*
 * Registers the gui component types by calling the language, screens and widgets registration
 * functions in turn.
 */
#include "gui/register_types.h"

#include "engine/core/type_registry.h"
#include "gui/language/register_language_types.h"
#include "gui/screens/register_screens_types.h"
#include "gui/widgets/register_widgets_types.h"

void RegisterGuiTypes() {
    RegisterGuiLanguageTypes();
    RegisterGuiScreensTypes();
    RegisterGuiWidgetsTypes();
}
