// The undo helpers and the reckoning check, one routine each, under both panels' names.
#include "edoc/U_eDoc_ControleICMSST.h"

#include <cmath>

#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocServidor_MDFe.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Exportacao_SQL.h"
#include "edoc/U_eDoc_SQL.h"
#include "frame/Rotinas.h"
#include "platform/rtl/Decimal.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Application.h"
#include "platform/rtl/Abort.h"

namespace edoc {

using platform::db::Sql;

namespace {

// The whole trimmed text has to read as an integer. Empty text, letters and a grouped number such
// as "9.451" all leave ok false and raise here, before a caller has run its SQL; " 9451 " passes
// as 9451.
long long notaSaidaControleICMSST(const QString& texto) {
    bool ok = false;
    const long long nota = texto.trimmed().toLongLong(&ok);
    if (!ok) throw rtl::Exception(QStringLiteral("Nota de saída inválida para o controle de ICMS-ST retido: \"") + texto + u'"');
    return nota;
}

}  // namespace

// The text is converted before the transaction is entered, so a bad number raises without touching
// the database. The step works from the note's control rows and so must run before
// excluirICMSSTRetidoNota removes them.
void restituirICMSSTRetidoNota(const QString& sequencial_nota_saida) {
    const long long nota = notaSaidaControleICMSST(sequencial_nota_saida);
    // Not a commit of its own: the undo's other steps of the note must stand or fall with it.
    platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")),
                                        [&] { Sql(RestituirIcmsStRetido_SQL, {{"P_NOTA_SAIDA", nota}}).Exec(); });
}

void excluirICMSSTRetidoNota(const QString& sequencial_nota_saida) {
    Sql(ExcluirControleIcmsStRetido_SQL, {{"P_NOTA_SAIDA", notaSaidaControleICMSST(sequencial_nota_saida)}}).Exec();
}

void avisarReclassificacaoRomaneio(const QString& romaneio, const QString& operacao) {
    // The load's key read as the clerk's number text ("9.451"), never through a double.
    qint64 numero = 0;
    // Text that does not read as a number ends as 0 instead of stopping the caller; other
    // exception types still pass.
    try {
        numero = Rotinas::TextoParaValor(romaneio, rtl::Decimal(0)).toInt64();
    } catch (const rtl::Exception&) {
        numero = 0;
    }
    // The number is written back as plain digits, so "9.451" goes out as "9451". The call is
    // outside the try: its failures reach the caller.
    billing::EnviaReclassificacaoWebhook(QString::number(numero), operacao);
}

void AvisoDesfazimento::avisa(const QString& romaneio) {
    try {
        avisarReclassificacaoRomaneio(romaneio, QStringLiteral("D"));
    } catch (const rtl::EAbort&) {
        // An abort must pass and not be noted as a failed notice. Handlers are tried in order, so
        // this one has to stand before the general one.
        throw;
    } catch (const std::exception& e) {
        const QString texto = QStringLiteral("Romaneio ") + romaneio + QStringLiteral(": ") + platform::ui::ExceptionMessage(e);
        painel_.exibirLog(texto, clRed);
        // The failure is kept and not raised, so the caller's loop goes on to the next load. Two
        // failing loads give two lines in the one warning.
        falhas_ << texto;
    }
}

// The list is not cleared here: a second call would show the same failures again, so each run
// needs its own object.
void AvisoDesfazimento::mostraFalhas() const {
    if (falhas_.isEmpty()) return;
    platform::ui::MessageDlg(QStringLiteral("O faturamento foi desfeito, mas o aviso ao WebHooks falhou:\n") + falhas_.join(u'\n'),
                             platform::ui::MsgDlgType::mtWarning, platform::ui::mbOK);
}

bool apuracaoAbateSigSifFechada(long long id_ordem_compra_gado) {
    return Sql(ApuracaoSigSifFechada_SQL, {{"id_ordem_compra", id_ordem_compra_gado}}).Value().toLongLong() > 0;
}

// ---- the document-server panel's names ----------------------------------------------------------

void TF_eDoc::recalcularICMSSTRetido(const QString& sequencial_nota_saida) { restituirICMSSTRetidoNota(sequencial_nota_saida); }
void TF_eDoc::excluirControleICMSSTRetido(const QString& sequencial_nota_saida) { excluirICMSSTRetidoNota(sequencial_nota_saida); }
// Unlike AvisoDesfazimento::avisa, this path keeps nothing back: a failed call raises to whoever
// asked for it.
void TF_eDoc::EnviaReclassificacaoWebhook(const QString& romaneio, const QString& operacao) {
    avisarReclassificacaoRomaneio(romaneio, operacao);
}
bool TF_eDoc::apuracaoSigSifFechada(long long id_ordem_compra) { return apuracaoAbateSigSifFechada(id_ordem_compra); }
void TF_eDoc::Registra_Log_Retorno(const QString& form, const QString& action, const QString& observacao) {
    // The edoc:: prefix is needed: without it the name would find this member first and the call
    // would recurse without end.
    edoc::Registra_Log_Retorno(form, action, observacao);
}

// ---- the in-process panel's names ---------------------------------------------------------------

void TF_eDoc_Nativo::restaurarControleICMSSTRetido(const QString& sequencial_nota_saida) {
    restituirICMSSTRetidoNota(sequencial_nota_saida);
}
void TF_eDoc_Nativo::excluirControleICMSSTRetido(const QString& sequencial_nota_saida) { excluirICMSSTRetidoNota(sequencial_nota_saida); }
bool TF_eDoc_Nativo::fechamentoAbateApurado(long long id_ordem_compra_gado) { return apuracaoAbateSigSifFechada(id_ordem_compra_gado); }

}  // namespace edoc
