#include "frame/U_NotaEntrada.h"

#include <vector>

#include "frame/U_Telas.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screens.h"

namespace velmo {

bool ImportacaoXMLEmAndamento = false;
bool NotaGeradaPorXML = false;
bool ImportacaoComInconsistencia = false;

namespace {
int lotesAbertos = 0;
std::vector<std::function<void()>>& liberacoesDoLote() {
    static std::vector<std::function<void()>> l;
    return l;
}
}  // namespace

LoteImportacaoXML::LoteImportacaoXML() { ++lotesAbertos; }

LoteImportacaoXML::~LoteImportacaoXML() {
    if (--lotesAbertos > 0) return;
    auto liberacoes = std::move(liberacoesDoLote());
    liberacoesDoLote().clear();
    for (auto i = liberacoes.rbegin(); i != liberacoes.rend(); ++i) {
        try {
            (*i)();
        } catch (...) {
        }
    }
}

bool LoteImportacaoXML::Aberto() { return lotesAbertos > 0; }

void LoteImportacaoXML::AoTerminar(std::function<void()> libera) {
    if (!Aberto()) {
        libera();
        return;
    }
    liberacoesDoLote().push_back(std::move(libera));
}

bool UtilizaImpostoEntradaAutomatico() { return !RetornaInicioImpostoEntradaAutomatico().isNull(); }

QVariant RetornaInicioImpostoEntradaAutomatico() {
    const QVariant v = RetornaConfig(QStringLiteral("inicio_imposto_entrada_auto"));
    if (v.isNull() || !v.isValid()) return {};
    return v;
}

const char* TelaImportacaoCTe(const QString& versao) {
    return versao == QLatin1String("3.00") || versao == QLatin1String("4.00") ? telas::kNotaEntradaDeParaProdutosV3
                                                                              : telas::kNotaEntradaDeParaProdutosV2;
}

void ImportaCTeSemUsuario(platform::ui::Form* dono, const QString& versao, telas::ImportaXmlCTe pedido,
                          std::function<void(QObject* sender, const std::exception& e)> notifica) {
    using platform::ui::ScreenRegistry;
    const char* nome = TelaImportacaoCTe(versao);
    const QString tela = QString::fromLatin1(nome);
    if (!ScreenRegistry::Accepts<telas::ImportaXmlCTe>(tela)) throw rtl::Exception(QString::fromUtf8(platform::ui::kTelaNaoDisponivel));
    if (nome != telas::kNotaEntradaDeParaProdutosV3) {
        pedido.conta = QVariant();
        pedido.objetoCusto = QVariant();
        pedido.descricaoConta.clear();
        pedido.descricaoObjetoCusto.clear();
    }
    auto& app = platform::ui::Application::Instance();
    rtl::Restore tratador(app.OnException);
    rtl::Restore emAndamento(ImportacaoXMLEmAndamento);
    app.OnException = std::move(notifica);
    ImportacaoXMLEmAndamento = true;
    ScreenRegistry::Open(tela, dono, pedido);
}

}  // namespace velmo
