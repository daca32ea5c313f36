#pragma once
// Include in a .cpp that registers component or record types.

#include "Engine/Core/EnumInfo.h"
#include "Engine/Core/TypeRegistry.h"
#include "Engine/Template/FieldCodec.h"
