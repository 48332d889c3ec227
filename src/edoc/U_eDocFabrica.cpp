// The e-document factory and the company's e-document parameters.
#include "edoc/U_eDocFabrica.h"

#include <QPointer>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocFabrica_SQL.h"
#include "edoc/U_eDoc_Nativo.h"
#include "platform/db/Sql.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdMDFe.h"
#include "platform/fiscal/spdNFCe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Errors.h"

namespace edoc {

QString vMensageiro, vCNPJ, vUF, vCaminhoCertificado, vSenhaCertificado, vArquivoLogo;

namespace {

// What the in-process panel takes of the same row besides the six values.
struct Servidor {
    QString delimitador;
    QString host;
    QString porta;
};

Servidor carregaParametros(long long codigoEmpresa) {
    platform::db::Sql q(QString::fromUtf8(ParametrosEDoc_SQL));
    platform::db::Query& p = q.Bind("P_CODIGO_EMPRESA", codigoEmpresa).Open();
    if (p.IsEmpty()) {
        LimpaParametrosEDoc();
        return {};
    }
    const auto campo = [&p](const char* nome) { return p.FieldByName(QString::fromLatin1(nome)).AsString(); };
    vMensageiro = campo("MENSAGEIRO");
    vCNPJ = campo("CNPJ");
    vUF = campo("UF");
    vCaminhoCertificado = campo("CaminhoCertificado");
    vSenhaCertificado = campo("SenhaCertificado");
    vArquivoLogo = campo("ARQUIVO_LOGO");
    return {campo("EDOC_DELIMITADOR"), campo("EDOC_HOST").trimmed(), campo("EDOC_PORTA")};
}

// The caller's reference to a panel: forwards to it and frees it when released (a panel that was
// freed first is left alone); the panel's holder clears itself then.
template <class Painel>
class ReferenciaPainel : public IImplementsEdoc {
public:
    explicit ReferenciaPainel(Painel* p) : p_(p) {}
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
    Painel& painel() {
        if (!p_) throw rtl::Exception(QStringLiteral("O Gerenciador e-Doc já foi fechado."));
        return *p_;
    }
    QPointer<Painel> p_;
};

// The company's identity on one of the panel's own components, before its ini file is applied:
// a station without the kit's ini files still issues with the company's certificate.
template <class C>
std::unique_ptr<C> componentePainel(const QString& delimitador) {
    auto c = std::make_unique<C>();
    c->Delimitador = delimitador;
    c->CNPJ = vCNPJ;
    c->UF = vUF.trimmed();
    c->CaminhoCertificado = vCaminhoCertificado;
    c->SetSenhaCertificado(vSenhaCertificado);
    return c;
}

}  // namespace

void LoadEDocParameters(long long codigoEmpresa) { carregaParametros(codigoEmpresa); }

QString RetornaMensageiroEdoc(long long codigoEmpresa) {
    platform::db::Sql q(QString::fromUtf8(ParametrosEDoc_SQL));
    platform::db::Query& p = q.Bind("P_CODIGO_EMPRESA", codigoEmpresa).Open();
    return p.IsEmpty() ? QString() : p.FieldByName(QStringLiteral("MENSAGEIRO")).AsString();
}

void LimpaParametrosEDoc() {
    for (QString* v : {&vMensageiro, &vCNPJ, &vUF, &vCaminhoCertificado, &vSenhaCertificado, &vArquivoLogo}) v->clear();
}

std::unique_ptr<IImplementsEdoc> CreateEDocInterface(int, long long empresa) {
    // 1.
    const Servidor servidor = carregaParametros(empresa);
    // 2.
    if (vMensageiro == QLatin1String("M")) {
        auto* painel = platform::ui::Form::Create<TF_eDoc>(nullptr);
        F_eDoc = painel;
        return std::make_unique<ReferenciaPainel<TF_eDoc>>(painel);
    }
    // 3.
    F_eDoc_Nativo.Clear();
    auto* painel = platform::ui::Form::Create<TF_eDoc_Nativo>(nullptr);
    F_eDoc_Nativo = painel;
    auto referencia = std::make_unique<ReferenciaPainel<TF_eDoc_Nativo>>(painel);
    painel->delimitador = servidor.delimitador.isEmpty() ? QStringLiteral("|") : servidor.delimitador;
    painel->ServerURL = servidor.host.isEmpty() ? QString() : QStringLiteral("http://") + servidor.host + u':' + servidor.porta;
    painel->spdNFe = componentePainel<platform::fiscal::TspdNFe>(painel->delimitador);
    ConfiguraComponenteNFe(*painel->spdNFe);
    painel->spdCTe = componentePainel<platform::fiscal::TspdCTe>(painel->delimitador);
    ConfiguraComponenteCTe(*painel->spdCTe);
    painel->spdMDFe = componentePainel<platform::fiscal::TspdMDFe>(painel->delimitador);
    ConfiguraComponenteMDFe(*painel->spdMDFe);
    // The company's NFC-e component from the same row, as the panel makes its own.
    painel->spdNFCe = &painel->AdotaComponenteNFCe(empresa, componentePainel<platform::fiscal::TspdNFCe>(painel->delimitador));
    return referencia;
}

std::unique_ptr<IImplementsEdoc> CreateEDocInterface(long long empresa) { return CreateEDocInterface(0, empresa); }

}  // namespace edoc
