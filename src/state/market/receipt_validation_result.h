#pragma once

#include "engine/core/enum_names.h"

/// What the game server made of a store receipt. Unless it is Failed, the store's purchase may be confirmed.
BOOST_DEFINE_ENUM_CLASS(ReceiptValidationResult, Failed, Success, AlreadyPurchased)
