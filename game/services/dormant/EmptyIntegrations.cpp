/*
 * Registers two components that have no behaviour of their own.
 */
#include "game/services/dormant/EmptyIntegrations.h"

namespace zubg_brannock::foreign {

REGISTER_COMPONENT(AdmobController);
REGISTER_COMPONENT(UmengSdkController);

}  // namespace zubg_brannock::foreign
