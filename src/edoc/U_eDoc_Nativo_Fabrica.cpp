// The e-document factory: the panel that serves a company, with its fiscal components set up.
#include <QPointer>

#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_SQL.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFCe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Errors.h"

namespace edoc {

namespace {

FabricaPainelEDoc& fabricaServidor() {
    static FabricaPainelEDoc f;
    return f;
}

// The caller's reference to the panel: forwards to it and frees it when released (a panel that
// freed itself first is left alone).
class ReferenciaPainel : public IImplementsEdoc {
public:
    explicit ReferenciaPainel(TF_eDoc_Nativo* p) : p_(p) {}
    ~ReferenciaPainel() override {
        if (p_) p_->Free();
    }
    void parametroControleDataFaturamento(int a, const QString& b, int c) override { painel().parametroControleDataFaturamento(a, b, c); }
    void gerenciarRomaneio() override { painel().gerenciarRomaneio(); }
    void gerenciarCTe() override { painel().gerenciarCTe(); }
    void gerenciarMDFe() override { painel().gerenciarMDFe(); }
    void gerenciarViagem() override { painel().gerenciarViagem(); }
    void gerenciarNFSe(long long id) override { painel().gerenciarNFSe(id); }
    void gerenciarOrdemCompra(long long id) override { painel().gerenciarOrdemCompra(id); }
    TNFe gerenciarNFe(long long id) override { return painel().gerenciarNFe(id); }
    void fncSetIdentificador(const QString& i) override { painel().fncSetIdentificador(i); }
    void fncSetEmitenteCTe(long long e) override { painel().fncSetEmitenteCTe(e); }
    platform::db::Query* selecionarNFe() override { return painel().selecionarNFe(); }
    platform::db::Query* selecionarCTe() override { return painel().selecionarCTe(); }

private:
    TF_eDoc_Nativo& painel() {
        if (!p_) throw rtl::Exception(QStringLiteral("O Gerenciador e-Doc já foi fechado."));
        return *p_;
    }
    QPointer<TF_eDoc_Nativo> p_;
};

template <class C>
std::unique_ptr<C> componente(const QString& delimitador, long long empresa, bool configurada) {
    auto c = std::make_unique<C>();
    c->Delimitador = delimitador;
    if (configurada) c->CarregarEmpresa(empresa);
    return c;
}

}  // namespace

void RegistraEDocServidor(FabricaPainelEDoc fabrica) { fabricaServidor() = std::move(fabrica); }

std::unique_ptr<IImplementsEdoc> CreateEDocInterface(double empresaReal) {
    const auto empresa = static_cast<long long>(empresaReal);
    platform::db::Sql parametros(QString::fromUtf8(ParametrosFabrica_SQL));
    platform::db::Query& p = parametros.Bind("CODIGO_EMPRESA", empresa).Open();
    const bool configurada = !p.IsEmpty();
    if (configurada && p.FieldByName(QStringLiteral("MENSAGEIRO")).AsString() == QLatin1String("M"))
        return fabricaServidor() ? fabricaServidor()(empresaReal) : nullptr;

    auto* painel = platform::ui::Form::Create<TF_eDoc_Nativo>(nullptr);
    F_eDoc_Nativo = painel;
    auto referencia = std::make_unique<ReferenciaPainel>(painel);
    const QString d = p.FieldByName(QStringLiteral("EDOC_DELIMITADOR")).AsString();
    painel->delimitador = d.isEmpty() ? QStringLiteral("|") : d;
    const QString host = p.FieldByName(QStringLiteral("EDOC_HOST")).AsString().trimmed();
    painel->ServerURL = host.isEmpty() ? QString()
                                       : QStringLiteral("http://") + host + u':' + p.FieldByName(QStringLiteral("EDOC_PORTA")).AsString();
    painel->spdNFe = componente<platform::fiscal::TspdNFe>(painel->delimitador, empresa, configurada);
    painel->spdCTe = componente<platform::fiscal::TspdCTe>(painel->delimitador, empresa, configurada);
    painel->spdMDFe = componente<platform::fiscal::TspdMDFe>(painel->delimitador, empresa, configurada);
    painel->spdNFCe = &painel->ComponenteNFCe(empresa);
    return referencia;
}

void RegistraEDocNativo() {
    billing::RegistraEDocInterface([](double empresa) { return CreateEDocInterface(empresa); });
    RegistraCTeNativo();
}

}  // namespace edoc
