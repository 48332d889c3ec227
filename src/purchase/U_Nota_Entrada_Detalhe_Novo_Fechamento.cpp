// Closing and reopening a purchase note ("&Fechar Nota" / "&Reabrir Nota"): the supplier's
// document at the tax authority and the confirmation of the operation, the purchase checks in
// their order, the note's new state and its save with the recovery of a failed one.
//
// What the authority answered (the manifestation history, the distribution row's situation) is
// committed as soon as the answer arrives. The operation's own database writes (the occurrence
// link, the return batches, the reception reset, the payables' observations) go with the note's
// save, in its transaction: a refusal or a failed save leaves none of them.

#include <functional>
#include <vector>

#include "edoc/U_ControleTipoDocumento.h"
#include "edoc/U_eDocFabrica.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_SQL.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/fiscal/spdCTe.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "purchase/DocumentoFornecedorSefaz.h"
#include "purchase/FechamentoNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

namespace purchase {

using platform::db::Sql;
using namespace platform::ui;

namespace {

QString textoFechamento(const char* t) { return QString::fromUtf8(t); }
platform::db::Database& bancoFechamento() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }

// The codes of the authority's answer that make the supplier's document a cancelled one.
bool SituacaoCancelada(const QString& situacao) {
    // The comparison is by exact text after trimming, so "0101" is no match. An empty situation
    // isn't in the list either, and such a document counts as not cancelled.
    static const QStringList codigos = {QStringLiteral("653"), QStringLiteral("101"), QStringLiteral("135"),
                                        QStringLiteral("151"), QStringLiteral("2"),   QStringLiteral("3")};
    return codigos.contains(situacao.trimmed());
}

}  // namespace

QString TF_Nota_Entrada_Detalhe_Novo::RetornaCodigoOrgaoSefaz(const QString& uf) {
    return Sql(RetornaCodigoOrgaoSefaz_SQL, {{"UF", uf}}).Text();
}

// Returns true when the operation is blocked, after the message has been shown, so the caller just
// aborts. The action text does double duty: it is a query parameter and part of the message. An
// action other than "Fechar" or "Reabrir" returns false without querying.
bool TF_Nota_Entrada_Detalhe_Novo::VerificaInventarioFinalizado(const QString& acao) {
    if (acao != QLatin1String("Fechar") && acao != QLatin1String("Reabrir")) return false;
    const QVariant inventario =
        Sql(InventarioFinalizado_SQL, {{"NOTA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}, {"ACAO", acao}}).Value();
    // A null result means that no inventory stands in the way; otherwise the value is the
    // inventory shown to the user.
    if (inventario.isNull()) return false;
    MessageDlg(textoFechamento("Atenção! Não é possível ") + acao + textoFechamento(" a Nota pois existe o Inventário ") + inventario.toString() +
                   textoFechamento(" finalizado com data posterior a data de Entrada da Nota."),
               MsgDlgType::mtError, mbOK);
    return true;
}

// Like the inventory check, true means blocked with the message already shown. The two counts are
// tested apart so that the text names the assessment to reopen: 2 for ICMS/IPI and 0 for
// PIS/COFINS gives the ICMS/IPI message alone.
bool TF_Nota_Entrada_Detalhe_Novo::VerificaApuracaoFechada(qint64 SequencialNotaEntrada) {
    Sql apuracao(ApuracaoFechada_SQL, {{"NOTA", SequencialNotaEntrada}});
    auto& a = apuracao.Open();
    if (a.IsEmpty()) return false;
    const bool icms = a.FieldByName(QStringLiteral("APURACAO_ICMS_IPI")).AsInteger() > 0;
    const bool pis = a.FieldByName(QStringLiteral("APURACAO_PIS_COFINS")).AsInteger() > 0;
    if (!icms && !pis) return false;
    if (icms && pis)
        MessageDlg(textoFechamento("Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. "
                         "Por favor, reabra as apurações para prosseguir com a reabertura da Nota!"),
                   MsgDlgType::mtError, mbOK);
    else if (icms)
        MessageDlg(textoFechamento("Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra a "
                         "apuração para prosseguir com a reabertura da Nota!"),
                   MsgDlgType::mtError, mbOK);
    else
        MessageDlg(textoFechamento("Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, reabra "
                         "a apuração para prosseguir com a reabertura da Nota!"),
                   MsgDlgType::mtError, mbOK);
    return true;
}

// Works in three stages: obtain the situation, manifest the operation if it is still unconfirmed,
// then refuse a cancelled document. The caller lets in NFE and CTE alone, so the else branch below
// is the CTE one. The outcome reaches the caller as a plain return or as a refusal, with no return
// value to check.
void TF_Nota_Entrada_Detalhe_Novo::ConsultaSituacaoSefaz() {
    const QString chave = Campo("CHAVE_ACESSO_NFE").AsString().trimmed();
    const QString especie = Campo("ESPECIE").AsString().trimmed().toUpper();
    const QString numero = Campo("NOTA_ENTRADA").AsString();
    const qint64 empresa = Campo("CODIGO_EMPRESA").AsInteger();
    // A note of the XML import gets no situation: it is neither queried nor manifested.
    if (velmo::NotaGeradaPorXML) return;
    QString situacao;
    QString uf;
    if (especie == QLatin1String("NFE")) {
        auto nfe = edoc::CriaComponenteNFe(empresa);
        uf = nfe->UF;
        const QString resposta = nfe->ConsultarDistribuicaoDFeChave(RetornaCodigoOrgaoSefaz(nfe->UF), nfe->CNPJ, chave);
        ErroDoKit(resposta, nfe->Delimitador);
        // The document may come compressed inside the distribution answer. Without a docZip the
        // answer itself is parsed, so a reply that carries just a status still yields a situation.
        const QString docZip = edoc::ExtraiDocZipDistDFe(resposta);
        const QString documento = docZip.isEmpty() ? resposta : nfe->DescompactarXMLZip(docZip);
        ErroDoKit(documento, nfe->Delimitador);
        situacao = edoc::ParseSefazReturnSituacaoNFe(documento).situacao;
        // The last document an event: its registration ("135") cancels the note only when the
        // event is a cancellation; any other registered event (a correction letter) leaves it
        // authorised.
        if (const QString tipo = UltimoElemento(documento, "tpEvento"); !tipo.isEmpty()) {
            // For an event the situation is replaced by the event's own status. Type 110110 with
            // "135" becomes "100" and the closing goes on, while 110111 with "135" stays as it is
            // and SituacaoCancelada takes it as cancelled. Other statuses pass through unchanged.
            situacao = UltimoElemento(documento, "cStat");
            if (situacao == QLatin1String("135") && tipo != QLatin1String("110111") && tipo != QLatin1String("110112"))
                situacao = QStringLiteral("100");
        }
    } else {
        auto cte = edoc::CriaComponenteCTe(empresa);
        const QString resposta = cte->ConsultarCT(chave);
        ErroDoKit(resposta, cte->Delimitador);
        situacao = edoc::ParseSefazReturnSituacaoNFe(resposta).situacao;
    }
    // Decided before the manifestation, because a cancelled document must not be confirmed, and
    // used again for the refusal at the end.
    const bool cancelada = SituacaoCancelada(situacao);
    qryConsultaSituacaoChave->Close();
    qryConsultaSituacaoChave->SetSql(QString::fromUtf8(qryConsultaSituacaoChave_SQL));
    qryConsultaSituacaoChave->ParamByName(QStringLiteral("CHAVE")).setValue(chave);
    qryConsultaSituacaoChave->Open();
    // Tells whether the query has a row for this key. Without one there is no manifestation and
    // nothing to mark as cancelled, but a cancelled document is still refused.
    const bool temConsulta = !qryConsultaSituacaoChave->IsEmpty();
    // The confirmation count comes last in the condition, so that query runs just for an
    // authorised NFE that has a row. A count above zero skips the sending.
    if (temConsulta && !cancelada && especie == QLatin1String("NFE") &&
        Sql(ManifestoConfirmado_SQL, {{"CHAVE", chave}}).Value().toLongLong() == 0) {
        const QString dataHora = Sql(DataHoraEvento_SQL, {}).Text();
        auto nfe = edoc::CriaComponenteNFe(empresa);
        // The recipient is the note's company, whatever company the session is in.
        const QString resposta = nfe->EnviarManifestacaoDestinatario(1, chave, nfe->CNPJ, textoFechamento("Confirmação Manifesto"), dataHora, 1,
                                                                     edoc::RetornaFusoHorarioUF(nfe->UF), QStringLiteral("91"));
        ErroDoKit(resposta, nfe->Delimitador);
        const QString codigo = edoc::ParseSefazReturn(resposta).situacao;
        // A repeated event is one the authority already holds.
        if (codigo != QLatin1String("135") && codigo != QLatin1String("573"))
            Recusa(textoFechamento("Nota de Entrada ") + numero + textoFechamento(", Chave de Acesso ") + chave +
                       textoFechamento(" não pode ser manifestada pelo seguinte motivo: ") + edoc::ParseSefazReturn(resposta).descricaoSituacao +
                       QStringLiteral("!"),
                   MsgDlgType::mtError);
        // Reached with "135" and "573" alike, the other codes having been refused just above. It
        // has its own transaction because the closing may still be refused by a later check, and
        // the sent manifestation can't be taken back with it.
        platform::db::EmTransacao(bancoFechamento(), [&] { Sql(InsereHistoricoManifesto_SQL, {{"CHAVE", chave}, {"RETORNO", resposta}}).Exec(); });
    }
    if (cancelada) {
        // The mark has to be committed before the refusal, since the refusal ends the method.
        if (temConsulta) platform::db::EmTransacao(bancoFechamento(), [&] { Sql(MarcaCanceladaMde_SQL, {{"CHAVE", chave}}).Exec(); });
        Recusa(textoFechamento("Nota de Entrada ") + numero + textoFechamento(", Chave de Acesso ") + chave +
                   textoFechamento(" não pode ser fechada, pois encontra-se com a situação na sefaz de CANCELADA!"),
               MsgDlgType::mtError);
    }
}

// Saves what the user has typed before the operation goes on. Nothing happens when the record
// isn't being edited, or is in Edit state without changes. In another editing state, such as a new
// record, it is saved even if unchanged.
void TF_Nota_Entrada_Detalhe_Novo::gravaPendente() {
    if (!MainTable->Editing()) return;
    if (MainTable->State() == platform::db::DataSetState::Edit && !velmo::RegistroAlterado(MainTable))
        return;
    Grava();
    // The save may leave editing mode, and the record is put back into it as the user had it.
    if (!MainTable->Editing()) MainTable->Edit();
}

// Both directions share this method: the closing checks come first, then the common ones, then
// those of the direction, and last the save. Checks run at once, while the operation's writes are
// queued in naGravacao and run inside the save. A check that refuses therefore has to stand before
// gravaComGeracao, and a new write belongs in the queue rather than directly among the checks.
void TF_Nota_Entrada_Detalhe_Novo::FechaOuReabreNota() {
    // Start.
    Tipo_Operacao = QStringLiteral("N");
    // Starts off and is switched on just by a reopening that has passed its checks.
    EnviaWebHooks = QStringLiteral("N");
    const bool importando = velmo::NotaGeradaPorXML;
    // For an import the key comes from the value set by FechaNotaImportada, otherwise from the
    // record. The reception, return note and batch queries use chave; the occurrence, assessment
    // and payables queries use nota.
    const qint64 chave = importando ? SequenceNotaEntradaImportacao : Campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    const qint64 nota = Campo("SEQUENCIAL_NOTA_ENTRADA").AsInteger();
    // The button's caption decides the direction, and a text other than this one means reopening.
    // Changing the caption without changing this comparison would turn a closing into a reopening.
    const bool fechar = b_conferir_nota->text() == QLatin1String("&Fechar Nota");
    Sql config(ConfigFechamento_SQL, {});
    auto& cfg = config.Open();
    const int validaSituacao = int(cfg.FieldByName(QStringLiteral("VALIDA_SITUACAO_NE_FECHAMENTO")).AsInteger());
    const int aprovacaoPagamento = int(cfg.FieldByName(QStringLiteral("APROVACAO_PAGAMENTO")).AsInteger());
    // The writes the save carries, in their order.
    std::vector<std::function<void()>> naGravacao;
    if (fechar) {
        // 1.
        const QString especie = Campo("ESPECIE").AsString().trimmed().toUpper();
        if (validaSituacao == 1 && !Campo("CHAVE_ACESSO_NFE").AsString().trimmed().isEmpty() &&
            (especie == QLatin1String("NFE") || especie == QLatin1String("CTE")))
            ConsultaSituacaoSefaz();
        // 2.
        if (consoleDivergencia() == 1) {
            // An empty text and the word "NENHUMA" both mean that nothing is pending. Other text
            // is the list shown to the user.
            const QString pendencias = Sql(OcorrenciaPendente_SQL, {{"Sequencial_Nota_Entrada", nota}}).Text().trimmed();
            if (!pendencias.isEmpty() && pendencias != QLatin1String("NENHUMA"))
                Recusa(textoFechamento("Operação não Permitida!\nFalta a finalização da ocorrência Resolvida pelo Console de Divergência de Compras:\n") +
                           pendencias,
                       MsgDlgType::mtWarning);
            const QVariant categoria = Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value();
            // The null test stands first so that a note without a category needs no lookup and
            // counts as not complementary.
            const bool complementar =
                !categoria.isNull() &&
                velmo::RetornaValorCampo(QStringLiteral("velmo_mat.categoria_nota_entrada"), QStringLiteral("nota_complemento"),
                                         QStringLiteral("id_categoria_nota_entrada"), QString(), categoria)
                        .toInt() == 1;
            // Zero stands for no origin note. It stays zero for an ordinary note, for a complement
            // lacking number or series, and when the search finds nothing.
            qint64 origem = 0;
            if (complementar && !Campo("NOTA_COMPLEMENTO").AsString().isEmpty() && !Campo("SERIE_COMPLEMENTO").AsString().isEmpty()) {
                Sql busca(NotaOrigemComplemento_SQL, {{"NOTA", nota}});
                auto& o = busca.Open();
                if (!o.IsEmpty()) {
                    origem = o.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
                    if (o.FieldByName(QStringLiteral("DIVERGENCIAS")).AsInteger() >= 1) {
                        // Set before the refusal, which ends the method. FechaNotaImportada reads
                        // this flag after the click.
                        if (importando) encontrouDivergencia = true;
                        Recusa(textoFechamento("Operação não Permitida!\nEmpresas que utilizam o Console de Divergências de Compras de Suprimentos "
                                     "deverão possuir uma Ocorrência \ndo Tipo \"Nota Entrada x Físico\", e Operação igual a \"ACEITAR "
                                     "E SOLICITAR NF COMPLEMENTO\" Resolvida pelo Console \nde Divergência de Compras de Suprimento e "
                                     "que esteja Aprovada!"),
                               MsgDlgType::mtWarning);
                    }
                }
            }
            // With origem 57 the note is linked to note 57; with 0 its link is removed, so a link
            // from an earlier closing doesn't outlive a changed category. The lambdas copy both
            // numbers because they run during the save, when origem is already out of scope.
            if (origem != 0)
                naGravacao.emplace_back([nota, origem] {
                    Sql(VincularOcorrencia_SQL, {{"p_sequencial_nota_complemento", nota}, {"p_sequencial_nota_vinculada", origem}}).Exec();
                });
            else
                naGravacao.emplace_back([nota] { Sql(DesvincularOcorrencia_SQL, {{"p_sequencial_nota_entrada", nota}}).Exec(); });
        }
        // 3.
        if (GroupBox6->isVisibleTo(this) && Sql(DiferencaRecepcaoFisica_SQL, {{"NOTA", chave}}).Value().toInt() == 1) {
            // An import records the difference and carries on with the closing, as there is no
            // clerk to send to the tab; on screen the same difference refuses it.
            if (importando)
                encontrouDivergencia = true;
            else
                Recusa(textoFechamento("Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!"),
                       MsgDlgType::mtError);
        }
    }
    // 4.
    if (!Campo("IMPORTACAO_QUORVANE_API").IsNull())
        Recusa(textoFechamento("Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro de "
                     "Manutenção Nota Entrada! "),
               MsgDlgType::mtError);
    // 5.
    if (VerificaRegraFinanceira) VerificaRegraFinanceira();
    // 6.
    if (Campo("DATA_EMISSAO").IsNull() && !importando) Recusa(textoFechamento("Data de Emissão deve ser preenchida! "), MsgDlgType::mtError);
    // 7.
    gravaPendente();
    // 8.
    if (Campo("IMPORTADA").AsInteger() == 1) RegeraTributacaoItens(importando ? QVariant(chave) : QVariant());
    // 9.
    if (Campo("ORIGEM").AsString() == QLatin1String("A"))
        Recusa(textoFechamento("Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor Verifique."),
               MsgDlgType::mtWarning);
    // 10.
    const QVariant devolucao = Sql(SituacaoNotaDevolucao_SQL, {{"NOTA", chave}}).Value();
    // Null means no return note, and nothing is done. With a return note in a situation other than
    // "C", a note in "F" is refused and one in "A" passes. With "C" the note passes and its
    // IMPORTADA becomes 0.
    if (!devolucao.isNull()) {
        if (devolucao.toString() != QLatin1String("C") && Campo("SITUACAO").AsString() == QLatin1String("F"))
            Recusa(textoFechamento("Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução.\nPor favor, verifique!"),
                   MsgDlgType::mtError);
        if (devolucao.toString() == QLatin1String("C")) {
            if (!MainTable->Editing()) MainTable->Edit();
            // Comes after step 8 has read IMPORTADA, so a note that was 1 has its items' taxation
            // regenerated in this run. The new value goes with the save.
            Campo("IMPORTADA").SetValue(0);
        }
    }
    // 11 (and 16 of a reopening): the batches end with the closing and start again with a reopening.
    naGravacao.emplace_back([chave, fechar] { Sql(fechar ? EncerraLotesDevolucao_SQL : ReabreLotesDevolucao_SQL, {{"NOTA", chave}}).Exec(); });
    // 12. The reimbursement too: a failed reopening must not save it as 0.
    const char* mantidos[] = {"SITUACAO", "DESCRICAO_SITUACAO", "USUARIO_BAIXA_DIVERGENCIA", "DATA_BAIXA_DIVERGENCIA",
                              "JUSTIFICATIVA_BAIXA_DIVERGEN", "VALOR_RESSARCIMENTO"};
    // Runs parallel to mantidos, index by index. SITUACAO must stay first, because the recovery
    // tests copia.front(). The copy is taken after the pending save and before the new state is
    // set, so it holds the values to return to.
    std::vector<QVariant> copia;
    for (const char* c : mantidos) copia.push_back(Campo(c).Value());

    if (fechar) {
        // 13-15.
        if (VerificaInventarioFinalizado(QStringLiteral("Fechar"))) rtl::Abort();
        // An optional hook, skipped when unset. It runs after the inventory check and before the
        // operation type is set, so an exception from it leaves Tipo_Operacao at "N".
        if (Verifica_Divergencia) Verifica_Divergencia();
        Tipo_Operacao = QStringLiteral("I");
    } else {
        // 13-14.
        if (VerificaInventarioFinalizado(QStringLiteral("Reabrir"))) rtl::Abort();
        if (VerificaApuracaoFechada(nota)) rtl::Abort();
        // 15, 17.
        naGravacao.emplace_back([nota] { Sql(ApagarItensObsTitulo_SQL, {{"NOTA", nota}}).Exec(); });
        // Unlike the other queued writes, this one captures the form and reads number and series
        // when the save runs it, not when it is queued.
        naGravacao.emplace_back([this] {
            Sql(ReabreRecepcaoProduto_SQL, {{"NOTA_ENTRADA", Campo("NOTA_ENTRADA").Value()}, {"SERIE", Campo("SERIE").Value()}}).Exec();
        });
        // 18.
        Q_ParametrosFinanceiro->Close();
        // The dataset is closed before its SQL is replaced and is left open afterwards, because
        // step 19 reads two approval parameters from it.
        Q_ParametrosFinanceiro->SetSql(QString::fromUtf8(Q_ParametrosFinanceiroAprovacao_SQL));
        Q_ParametrosFinanceiro->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(Campo("CODIGO_EMPRESA").Value());
        Q_ParametrosFinanceiro->Open();
        // 19.
        const QString origem = Campo("ORIGEM").AsString();
        if (aprovacaoPagamento == 1 &&
            (origem == QLatin1String("M") || origem == QLatin1String("D") || origem == QLatin1String("R"))) {
            Sql titulos(TitulosAprovacaoNota_SQL, {{"NOTA", nota}});
            auto& t = titulos.Open();
            // Without payables there is no approval to protect, and the parameters aren't looked
            // at.
            if (t.FieldByName(QStringLiteral("TITULOS")).AsInteger() > 0) {
                const bool necessita = t.FieldByName(QStringLiteral("NECESSITA")).AsInteger() == 1;
                const bool aprovado = t.FieldByName(QStringLiteral("APROVADO")).AsInteger() == 1;
                const int aprova = int(Q_ParametrosFinanceiro->FieldByName(QStringLiteral("APROVA_TITULO_FECHAMENTO_NOTA")).AsInteger());
                const int criador = int(Q_ParametrosFinanceiro->FieldByName(QStringLiteral("PERMITE_APROVACAO_CRIADOR")).AsInteger());
                bool recusa = false;
                // With both parameters at 0, approved titles that needed no approval are refused.
                // With 0 and 1, titles that needed approval and have it are refused when the
                // approver query gives 0. Other combinations pass; aprova at 1, for instance,
                // doesn't refuse.
                if (aprova == 0 && criador == 0) recusa = !necessita && aprovado;
                else if (aprova == 0 && criador == 1 && necessita && aprovado)
                    recusa = Sql(AprovadorTitulosNota_SQL, {{"NOTA", nota}}).Value().toLongLong() == 0;
                if (recusa)
                    Recusa(textoFechamento("Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da "
                                 "aprovação para depois reabrir a nota!"),
                           MsgDlgType::mtError);
            }
        }
        // 20.
        if (!MainTable->Editing()) MainTable->Edit();
        // The fields change after the last check, so a refused reopening leaves the note's state
        // as it was. Editing mode has to be on before the first SetValue.
        Campo("SITUACAO").SetValue(QStringLiteral("A"));
        Campo("DESCRICAO_SITUACAO").SetValue(QStringLiteral("Aberta"));
        Campo("USUARIO_BAIXA_DIVERGENCIA").Clear();
        Campo("DATA_BAIXA_DIVERGENCIA").Clear();
        Campo("JUSTIFICATIVA_BAIXA_DIVERGEN").Clear();
        Campo("VALOR_RESSARCIMENTO").SetValue(0);
        Tipo_Operacao = QStringLiteral("D");
        EnviaWebHooks = QStringLiteral("S");
    }

    // Save and recovery.
    try {
        // The queue runs in the order it was filled: occurrence link, batches, and for a reopening
        // the payables' observations and the reception. It is captured by reference and lives in
        // this method, so the callback must run before gravaComGeracao returns. An exception from
        // one write stops those after it.
        gravaComGeracao([&naGravacao](qint64) {
            for (const auto& escrita : naGravacao) escrita();
        });
    } catch (const rtl::EAbort&) {
        // This handler must stand before the general one, or an abort could be treated as a failed
        // save and go through the restoring and second save below.
        throw;
    } catch (const std::exception&) {
        // The failed save may have left editing mode, which the assignments below need.
        if (!MainTable->Editing()) MainTable->Edit();
        if (importando) encontrouDivergencia = true;
        // Takes a failed reopening back from "A" to its earlier "F", and a reimbursement of 150
        // back from 0 to 150. If the copied situation is empty there is no earlier state to return
        // to, and the fields stay as they are.
        if (!copia.front().toString().isEmpty())
            for (size_t i = 0; i < copia.size(); ++i) Campo(mantidos[i]).SetValue(copia[i]);
        // Switched off before Grava, because a reopening has set it to "S" and this second save
        // stores the old state, not a reopening. The queued writes aren't handed to it.
        EnviaWebHooks = QStringLiteral("N");
        Grava();
        if (!MainTable->Editing()) MainTable->Edit();
        // The original exception goes on to the caller, so the recovery doesn't make the failure
        // look like a success.
        throw;
    }

    // Screen refresh.
    reabreRecepcaoFisica();
    // Read again after the save, since the situation may differ from the one at the start. "F",
    // "C", "R" and "O" lock the screen; a reopened note in "A" is editable.
    const QString situacao = Campo("SITUACAO").AsString();
    const bool editavel = !(situacao == QLatin1String("F") || situacao == QLatin1String("C") || situacao == QLatin1String("R") ||
                            situacao == QLatin1String("O"));
    ativaDesativaTela(editavel);
    if (editavel) AtualizaPropriedadeRural();
    // Just the tab in view is refreshed. The change handlers are called by hand because the active
    // page itself doesn't change, so no change event would arise.
    if (PageControl1->ActivePage() == TabSheetCusto) {
        reabreLista(Q_Titulo_Pagar);
        if (tbsTituloReceber->TabVisible()) reabreLista(Q_Titulo_Compensacao);
        controlaBotoesTitulosPagar();
        PageControl1Change(PageControl1);
    } else if (PageControl1->ActivePage() == TabSheetConferencia) {
        pgcConferenciaChange(pgcConferencia);
    }
    b_baixar->setEnabled(situacao == QLatin1String("D") || situacao == QLatin1String("V"));
    AtualizaPainelChaveAcesso();
    ConfiguraTransporte();
}

// Drives the closing of an imported note through the detail form without a clerk. It returns true
// when the closing recorded a divergence; a note that isn't found raises an exception before the
// form is prepared.
bool TF_Nota_Entrada_Novo::FechaNotaImportada(qint64 empresa, qint64 chave) {
    AbreNotas(empresa, chave);
    if (Q_Nota_Entrada->IsEmpty())
        throw rtl::Exception(textoFechamento("Nota de entrada ") + QString::number(chave) + textoFechamento(" não encontrada na empresa."));
    PreparaTelaAlteracao();
    // Keeps the flag's earlier value and puts it back on leaving, by exception too, so it must
    // come before the assignment. Being declared before fim it is destroyed after it, and the
    // dropping of changes still runs with the flag set.
    rtl::Restore gerada(velmo::NotaGeradaPorXML);
    velmo::NotaGeradaPorXML = true;
    auto* d = Detalhe();
    // Key and divergence flag are set before the click that uses them. The reset keeps a
    // divergence left on the form by an earlier note from being reported for this one.
    d->SequenceNotaEntradaImportacao = chave;
    d->encontrouDivergencia = false;
    d->PreparaAlteracao(Q_Nota_Entrada);
    // What the screen's show step sets up (parameters, layout of the category, the save's commit
    // step), without showing it.
    d->FormShow(d);
    // What the closing did not save is dropped, as when the clerk leaves without saving.
    rtl::ScopeExit fim{[d] {
        // The open edit is cancelled first, then the changes already posted but not yet applied
        // are discarded.
        if (d->MainTable->Editing()) d->MainTable->Cancel();
        d->MainTable->CancelUpdates();
    }};
    // Takes the same path as the user's button, so its caption must read "&Fechar Nota" by now for
    // the note to be closed.
    d->b_conferir_notaClick(d->b_conferir_nota);
    return d->encontrouDivergencia;
}

}  // namespace purchase
