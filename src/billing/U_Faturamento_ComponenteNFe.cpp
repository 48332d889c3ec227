/*
 * Adapts the fiscal kit's TspdNFe to the TComponenteNFe interface that billing uses, and registers
 * the factory that creates the adapters. The kit reports a failed export in its returned text,
 * which the adapter turns into an exception.
 */
#include "billing/U_Faturamento_ComponenteNFe.h"

#include "billing/U_Faturamento_Servicos.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Errors.h"

namespace billing {

namespace {

// The DANFE needs nothing of the company's set-up beyond its print settings.
class ComponenteNFeKit : public TComponenteNFe {
public:
    // Takes ownership of the component, which must not be null because nfe_ is bound to it at
    // once.
    explicit ComponenteNFeKit(std::unique_ptr<platform::fiscal::TspdNFe> c) : c_(std::move(c)) {}
    QString GetDiretorioTemplates() override { return nfe_.GetDiretorioTemplates(); }
    void ExportarDanfe(const QString& lote, const QString& xml, const QString& arquivoModelo, int formato, const QString& arquivo,
                       bool cnpjTerceiro) override {
        const QString r = nfe_.ExportarDanfe(lote, xml, arquivoModelo, formato, arquivo, cnpjTerceiro);
        // "EXCEPTION", the delimiter, the class, the delimiter, the message.
        const QString prefixo = QStringLiteral("EXCEPTION") + nfe_.Delimitador;
        // Section 2 runs to the end of the text, so a message that contains the delimiter stays
        // whole: with ";" as delimiter, "EXCEPTION;Class;a;b" gives "a;b".
        if (r.startsWith(prefixo)) throw rtl::Exception(r.section(nfe_.Delimitador, 2));
    }

private:
    // Must stay declared before nfe_, since members are initialised in the order of declaration.
    std::unique_ptr<platform::fiscal::TspdNFe> c_;
    platform::fiscal::TspdNFe& nfe_ = *c_;
};

}  // namespace

void RegistraComponenteNFeKit(CriaComponenteKit cria) {
    RegistraComponenteNFe([cria](int empresa) -> std::unique_ptr<TComponenteNFe> {
        // Runs later, when a component is requested, so cria is captured by value.
        return std::make_unique<ComponenteNFeKit>(cria ? cria(empresa) : std::make_unique<platform::fiscal::TspdNFe>());
    });
}

}  // namespace billing
