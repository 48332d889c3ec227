#pragma once
// What a print routine may read of its owner beyond being the owner of its queries: the rural
// property whose address replaces the recipient's. An owner that does not implement it, 0 or an
// id that matches no property mean no substitution.
namespace printing {

class DonoImpressaoDocumento {
public:
    virtual ~DonoImpressaoDocumento() = default;
    virtual double IdPropriedadeRural() const = 0;
};

}  // namespace printing
