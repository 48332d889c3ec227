// The undo of a load's billing for the ticked orders (each in a transaction of its own: the
// order's notes removed, the retained ICMS-ST they had consumed given back; then the webhook
// told) and
// the observations of a note before it is sent.
#include <QGridLayout>

#include "edoc/U_eDocObservacao_Abertura.h"
#include "edoc/U_eDoc_ControleICMSST.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_CTe.h"
#include "edoc/U_eDoc_Nativo_Envio.h"
#include "edoc/U_eDoc_Nativo_Exportacao_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Linhas.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Pergunta.h"
#include "platform/ui/Screens.h"

namespace edoc {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Query;
using platform::db::Sql;

namespace {




// A column the dataset lacks reads as empty.
QString campoDesfazer(DataSet& d, const char* nome) {
    // The pointer is tested before IsNull, so an absent column and a null value both come back as
    // an empty string, and the callers compare the text without a check of their own.
    platform::db::Field* f = d.FindField(QString::fromLatin1(nome));
    return f && !f->IsNull() ? f->AsString() : QString();
}

}  // namespace

// Adds the undo button to Panel1 and prepares the observation query. Both SQL texts must be in
// place before observacoes() fills the parameters and opens Q_Observacoes.
void TF_eDoc_Nativo::montaExportacao() {
    btnDesfazer = new Button(Panel1, QStringLiteral("btnDesfazer"), QStringLiteral("Desfazer Faturamento"));
    btnDesfazer->setMinimumWidth(90);
    // Row 6, starting at column 2, one row high and two columns wide, so the button covers columns
    // 2 and 3. If the panel's layout is not a grid, the cast gives null and the button stays
    // outside any layout.
    if (auto* g = qobject_cast<QGridLayout*>(Panel1->layout())) g->addWidget(btnDesfazer, 6, 2, 1, 2);
    btnDesfazer->OnClick = [this](QObject* s) { executaAcao([this, s] { btnDesfazerClick(s); }); };
    // One observation row from whichever source holds the document; the dialog stores it.
    Q_Observacoes->SetSql(QString::fromUtf8(Q_Observacoes_SQL));
    upd_Observacoes.ModifySQL = QString::fromUtf8(upd_Observacoes_Modify_SQL);
    // The dataset keeps a pointer to the member upd_Observacoes, whose ModifySQL carries the
    // update of an edited row.
    Q_Observacoes->UpdateObject = &upd_Observacoes;
}

// ---- undo of the billing ----------------------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoFaturamento(Query& selecao) {
    // The MDF-e tab wins over the CT-e tab: cte is passed as true only when mdfe is false, so the
    // two flags are never both set.
    const bool mdfe = abaMDFeAtiva();
    verificarSelecaoDesfazer(selecao, mdfe, !mdfe && abaCTeAtiva());
}

// Walks the whole selection before judging it. A row passes on the first of four grounds that
// holds: status "D", a count above zero from PedidoFaturadoNota_SQL, a third party's imported
// CT-e, or a redelivery. One row that meets none of them refuses the whole selection. The flags
// mdfe and cte choose the wording and do not change the test.
void verificarSelecaoDesfazer(DataSet& selecao, bool mdfe, bool cte) {
    int linhas = 0;
    QStringList recusadas;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        ++linhas;
        bool pode = campoDesfazer(selecao, "SITUACAO") == QLatin1String("D");
        // The query runs just for rows not in status "D", and for selections that have the
        // ID_NOTA_FISCAL column.
        if (!pode && selecao.FindField(QStringLiteral("ID_NOTA_FISCAL"))) {
            try {
                pode = Sql(PedidoFaturadoNota_SQL, {{"id_nota_fiscal", selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).AsInteger()}})
                           .Value()
                           .toLongLong() > 0;
            } catch (const rtl::EAbort&) {
                // Handlers are tried in order, so an abort leaves here before the general handler
                // below can turn it into a plain "no".
                throw;
            } catch (const std::exception&) {
                // A failed lookup counts as no billed order found. The row is not refused yet: the
                // imported CT-e and redelivery tests below can still accept it.
                pode = false;
            }
        }
        if (!pode) pode = campoDesfazer(selecao, "CTE_IMPORTADO_TERCEIRO") == QLatin1String("1");
        // The load view reads "Sim"; the selection carries the order's flag.
        if (!pode) {
            const QString r = campoDesfazer(selecao, "REENTREGA");
            pode = r == QLatin1String("Sim") || r == QLatin1String("1");
        }
        // The messages below do not list these values; what counts is whether the list is empty.
        // With three rows in "D", "D" and "A", the last meeting no other ground, it holds one
        // entry and the selection is refused.
        if (!pode) recusadas << campoDesfazer(selecao, "SITUACAO");
    }
    if (linhas == 0)
        platform::ui::Recusa(mdfe  ? QStringLiteral("Selecione um MDFe para processeguir!")
                      : cte ? QStringLiteral("Selecione um CTe para prosseguir!")
                            : QStringLiteral("Selecione uma nota para prosseguir!"));
    if (!recusadas.isEmpty())
        platform::ui::Recusa(mdfe  ? QStringLiteral("Somente é permitido Desfazer o faturamento de MDFe´s em digitaçao!")
                      : cte ? QStringLiteral("Somente é permitido Desfazer o faturamento de CTe´s em digitaçao!")
                            : QStringLiteral("Somente é permitido Desfazer o faturamento de notas fiscais em digitaçao!"));
}

// Checks and questions come first, while nothing has changed and the buttons are still enabled.
// After that each ticked order is undone, then reported to the service, and failed notices are
// shown together at the end.
void TF_eDoc_Nativo::btnDesfazerClick(QObject*) {
    // 1.
    Query* selecao = selecionarNFe();
    verificaSelecaoFaturamento(*selecao);
    // 2.
    if (!platform::ui::Confirma(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"))) rtl::Abort();
    // 3.
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()) {
        // Example: a load with 3 redelivery orders of which 2 were counted as selected asks the
        // question; with 3 of 3, or with no redelivery at all, the undo goes on without asking.
        const long long reentregas = Q_Romaneio->FieldByName(QStringLiteral("QTDE_REENTREGA")).AsInteger();
        if (reentregas > 0 && reentregas != V_QtdeReentradaSelecionado &&
            !platform::ui::Confirma(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?")))
            rtl::Abort();
    }
    // 4.
    habilitaBotoes(false, false);
    platform::db::Database& base = platform::db::BancoPrincipal();
    DataSet* lista = queryAtiva();
    // Declared outside the try and shared by all orders, so that mostraFalhas can still reach it
    // after the loop.
    AvisoDesfazimento aviso(*this);
    try {
        // 5., 6. The control rows are read for each undone note's own outgoing note (the
        // before-open handler takes it from the current row).
        if (lista)
            for (lista->First(); !lista->Eof(); lista->Next()) {
                // The loop runs over the grid's own dataset, not over the checked selection, so
                // rows that are not ticked have to be skipped here.
                if (lista->FieldByName(QStringLiteral("SEL")).AsInteger() != 1) continue;
                // The lambda is the unit of work for one order. An exception in it ends the loop,
                // while orders committed in earlier turns stay undone.
                platform::db::EmTransacao(base, [&] {
                    // 6.2
                    if (lista->FieldByName(QStringLiteral("EXIGIR_CHAVE_ADIQUIRENTE_ROMAN")).AsInteger() == 1 &&
                        !lista->FieldByName(QStringLiteral("DATA_FECHAMENTO_REMESSA")).IsNull() &&
                        lista->FieldByName(QStringLiteral("NOTA_REMESSA_REFERENCIADA")).AsInteger() > 0)
                        platform::ui::Recusa(QStringLiteral("Atenção! Este Romaneio possui Remessa por Conta e Ordem fechada.\r"
                                                     "É necessário \"desfazer o fechamento\" da Remessa por Conta e Ordem desse romaneio para "
                                                     "cancelar o faturamento."));
                    // 6.4
                    Sql(DesfazerFaturamento_SQL, {{"seq_romaneio", lista->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsInteger()},
                                                  {"sequencial_pedido", lista->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()}})
                        .Exec();
                    // 6.5
                    if (lista->FieldByName(QStringLiteral("REENTREGA")).AsString() == QStringLiteral("Não")) {
                        // Closing first makes Open run again for this row, and with it the
                        // before-open handler that sets the note parameter; rows read for the
                        // previous order are dropped.
                        Q_VerificaControle->Close();
                        Q_VerificaControle->Open();
                        // Without control rows the note consumed no retained tax, and there is
                        // nothing to give back or delete.
                        if (!Q_VerificaControle->IsEmpty()) {
                            const QString nota = QString::number(lista->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger());
                            // The routine gives back every control row of the note at once.
                            restaurarControleICMSSTRetido(nota);
                            // Deletion comes after the restoring, which works from the control
                            // rows; the other way round it would find none left.
                            excluirControleICMSSTRetido(nota);
                        }
                        Q_VerificaControle->Close();
                    }
                });
                // 6.3 Told once the order's undo is committed, so the service never hears of an
                // undo that did not happen.
                aviso.avisa(lista->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString());
            }
    } catch (...) {
        // Any failure, an abort included, gives the buttons back and ticks the notes again, then
        // the bare throw passes the same exception on. The closing message and the list of failed
        // notices are skipped.
        habilitaBotoes(true, true);
        EnvioNFe(*this).remarcarNotas(*selecionarNFe());
        throw;
    }
    // 7.
    aviso.mostraFalhas();
    MessageDlg(QStringLiteral("Processamento Concluído!"), MsgDlgType::mtInformation, mbOK);
    // The ticks are set again on the success path too, since the undo has been working on the list
    // behind them.
    EnvioNFe(*this).remarcarNotas(*selecionarNFe());
    habilitaBotoes(true, false);
}

// ---- observations -----------------------------------------------------------------------------

void TF_eDoc_Nativo::verificaSelecaoObservacoes(Query& selecao) {
    // Counts over the whole selection; an empty one is told apart from a refused one by linhas,
    // which picks the message at the end.
    int linhas = 0, naoDigitacao = 0, canceladas = 0;
    for (selecao.First(); !selecao.Eof(); selecao.Next()) {
        ++linhas;
        const QString s = campoDesfazer(selecao, "SITUACAO");
        if (s != QLatin1String("D")) ++naoDigitacao;
        if (s == QLatin1String("C")) ++canceladas;
    }
    if (linhas > 0 && (naoDigitacao == 0 || canceladas > 0)) return;
    platform::ui::Recusa(linhas > 0 ? QStringLiteral("Somente é permitido alterar observações de notas fiscais em digitaçao!")
                             : QStringLiteral("Selecione uma nota para prosseguir!"));
}

void TF_eDoc_Nativo::observacoes() {
    // 1.
    verificaSelecaoObservacoes(*selecionarNFe());
    // 2.
    Query& selecao = *selecionarNFe();
    // The check above has walked its rows to the end, so the cursor is put on the first row. With
    // several notes ticked, all take part in the check but the observation of the first is the one
    // opened.
    selecao.First();
    Q_Observacoes->Close();
    Q_Observacoes->ParamByName(QStringLiteral("ID_NOTA_FISCAL")).setValue(selecao.FieldByName(QStringLiteral("ID_NOTA_FISCAL")).Value());
    // A CT-e or manifest opened before is not this note's.
    Q_Observacoes->ParamByName(QStringLiteral("ID_CTE")).setValue(QVariant());
    Q_Observacoes->ParamByName(QStringLiteral("ID_MDFE")).setValue(QVariant());
    Q_Observacoes->Open();
    // 3.
    AberturaObservacao abertura;
    // The status comes from the selected note and the type from the observation row, so
    // Q_Observacoes must be open by now.
    abertura.situacao = campoDesfazer(selecao, "SITUACAO");
    abertura.tipo = campoDesfazer(*Q_Observacoes, "TIPO");
    abertura.database = &platform::db::BancoPrincipal();
    abertura.dsObservacoes = DS_Observacoes;
    // The dialog receives pointers to this panel and its data source, not copies; it works on the
    // row opened above.
    abertura.telaEdoc = this;
    ScreenRegistry::Open(QStringLiteral("TF_eDocObservacao"), this, abertura);
}

void TF_eDoc_Nativo::btnObservacoesRomaneioClick(QObject*) { observacoes(); }
void TF_eDoc_Nativo::btnObservacoesCompraGadoClick(QObject*) { observacoes(); }

}  // namespace edoc
