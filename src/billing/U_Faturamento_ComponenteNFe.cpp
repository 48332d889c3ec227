#include "billing/U_Faturamento_ComponenteNFe.h"

#include "billing/U_Faturamento_Servicos.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Errors.h"

namespace billing {

namespace {

// The DANFE needs nothing of the company's set-up (no certificate, no authority): the
// component is used as it comes.
class ComponenteNFeKit : public TComponenteNFe {
public:
    QString GetDiretorioTemplates() override { return nfe_.GetDiretorioTemplates(); }
    void ExportarDanfe(const QString& lote, const QString& xml, const QString& arquivoModelo, int formato, const QString& arquivo,
                       bool cnpjTerceiro) override {
        const QString r = nfe_.ExportarDanfe(lote, xml, arquivoModelo, formato, arquivo, cnpjTerceiro);
        // "EXCEPTION", the delimiter, the class, the delimiter, the message.
        const QString prefixo = QStringLiteral("EXCEPTION") + nfe_.Delimitador;
        if (r.startsWith(prefixo)) throw rtl::Exception(r.section(nfe_.Delimitador, 2));
    }

private:
    platform::fiscal::TspdNFe nfe_;
};

}  // namespace

void RegistraComponenteNFeKit() {
    RegistraComponenteNFe([](int) { return std::make_unique<ComponenteNFeKit>(); });
}

}  // namespace billing
