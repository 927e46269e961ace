// Between plain JSON and the typed values of Firestore's REST protocol.
#pragma once

#include "engine/core/json.h"

namespace Platform::FirestoreValue {

/// Firestore allows no array directly inside another, so such a one travels as {"$array": [...]}.
Engine::Json Encode(const Engine::Json& plain);
/// An object as the "fields" of a document.
Engine::Json EncodeFields(const Engine::Json& object);
/// Throws JsonError on anything malformed. Times, bytes and references come back as their text.
Engine::Json DecodeFields(const Engine::Json& fields);

}  // namespace Platform::FirestoreValue
