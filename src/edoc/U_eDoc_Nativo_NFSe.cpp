#include "edoc/U_eDoc_Nativo_NFSe.h"
#include "edoc/U_PainelEDoc_Comum.h"

#include "edoc/U_PassosAposEnvio.h"
#include "edoc/U_eDoc_NFSe_SQL.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Application.h"

namespace edoc {

TNFSeNativo::TNFSeNativo(TF_eDoc_Nativo& painel) : TNFSe(painel), p_(painel) {}

QString TNFSeNativo::entrarServidor() {
    TClienteServidorEdoc& c = cliente();
    const QString falha = c.carregar(p_.empresaAtiva(), QVariant());
    if (!falha.isEmpty()) return falha;
    p_.ServerURL = c.ServerURL;
    if (!c.delimitador.isEmpty()) p_.delimitador = c.delimitador;
    return {};
}

bool TNFSeNativo::abaNFSeVisivel() const { return p_.abaNFSeAtiva(); }

void TNFSeNativo::incluirEmailsNFSe(TNFe& nota) { TX2NFe(p_).adicionarEmailTX2NFSe(nota); }

TClienteServidorEdoc& TNFSeNativo::cliente() { return p_.NFCe.IdHTTP1; }

platform::db::Query& TNFSeNativo::parametros() {
    if (!p_.Q_Parametros->Active()) p_.abrirParametros();
    return *p_.Q_Parametros;
}

void TNFSeNativo::validaException(const QString& resposta) { p_.validaException(resposta); }

bool TNFSeNativo::validarSelecaoOperacao(platform::db::Query& notas, QChar operacao) {
    return EnvioNFe(p_).validarSelecaoOperacao(notas, operacao);
}

void TNFSeNativo::limparProgresso() { p_.RichProgresso->clear(); }

// The same step as the document-server panel's: notes without slip titles make no slip screen.
void TNFSeNativo::gerarBoletosNotas(platform::db::Query& notas) {
    if (auto& f = PassosAposEnvio().GerarBoletosNotas) f(p_, notas);
}

void TNFSeNativo::remarcarSelecao(platform::db::DataSet& notas) {
    try {
        platform::db::DataSet* q = p_.queryAtiva();
        if (!q) return;
        reabrirComSelecao(*q, notas, QStringLiteral("ID_NOTA_FISCAL"));
    } catch (const rtl::EAbort&) {
        throw;
    } catch (const std::exception& e) {
        exibirLog(platform::ui::ExceptionMessage(e), clBlack);
    }
}

void TNFSeNativo::atualizarNumeracaoNota(platform::db::Query& notas) {
    if (!notas.Active() || notas.IsEmpty()) return;
    if (auto& f = PassosAposEnvio().AtualizarNumeracaoNota) f(p_.queryAtiva(), notas.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger(), &notas);
}

void TNFSeNativo::exibirRetornoDocumento(const TRetornoManager& r, const QString& prefixo) { p_.exibirRetorno(r, prefixo); }

void TNFSeNativo::habilitarBotoes(bool habilitar, bool manter) { p_.habilitaBotoes(habilitar, manter); }

void TNFSeNativo::setarSituacaoNFeCancelada(const TRetornoManager& r) {
    if (auto& f = GanchosEnvio().SetarNFeCancelada) f(p_, r);
}

platform::ui::Grid& TNFSeNativo::grade() { return gradeNFSe(p_); }

platform::db::Query& TNFSeNativo::notasSelecionadas() { return *p_.Q_NFeSelecionada; }

void TF_eDoc_Nativo::gerenciaEnvioemailsNFSe(platform::db::DataSet& notas) { TNFSeNativo(*this).gerenciaEnvioemailsNFSe(notas); }

}  // namespace edoc
