#pragma once

namespace Engine {

class Fields;

/// Base of the components, and of the records that are told apart by "$type". Any other record only
/// needs a `void Describe(Fields&)` of its own. See fields.h.
class Described {
public:
    virtual ~Described() = default;

    /// An override calls its base first.
    virtual void Describe(Fields& /*fields*/) {}
};

}  // namespace Engine
