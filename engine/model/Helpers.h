#pragma once
// The small helpers every form uses, by concern. Each has its own header;
// this one gathers them for the files that have not yet named theirs.

#include "engine/model/Couple.h"
#include "engine/model/Dates.h"
#include "engine/model/Flags.h"
#include "engine/model/JurisdictionNames.h"
#include "engine/model/Messages.h"
#include "engine/model/Text.h"
