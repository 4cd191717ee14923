#pragma once
// Everything a window needs from the windows layer.
#include "platform/ui/Colors.h"
#include "platform/ui/Control.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/EditGrid.h"
#include "platform/ui/Event.h"
#include "platform/ui/Form.h"
#include "platform/ui/Forms.h"
#include "platform/ui/ListGrid.h"
