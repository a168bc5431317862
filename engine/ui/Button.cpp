#include "engine/ui/Button.h"

namespace engine {

REGISTER_COMPONENT(Button);

}  // namespace engine
