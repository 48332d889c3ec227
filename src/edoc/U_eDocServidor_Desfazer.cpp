// The undo of a load's billing from the server panel: per ticked order, in one transaction, the
// database's undo, the retained ICMS-ST given back and its control rows removed; then the
// webhook told, its failure logged without taking the committed undo back.
#include <QGridLayout>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_ControleICMSST.h"
#include "edoc/U_eDoc_Nativo_CTe.h"
#include "edoc/U_eDoc_Nativo_Exportacao_SQL.h"
#include "edoc/U_eDoc_Nativo_Modo_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Pergunta.h"

namespace edoc {

using platform::db::Query;
using platform::db::Sql;
using namespace platform::ui;

namespace {


}  // namespace

void TF_eDoc::montaDesfazer() {
    btnDesfazer = new Button(Panel1, QStringLiteral("btnDesfazer"), QStringLiteral("Desfazer Faturamento"));
    if (auto* g = qobject_cast<QGridLayout*>(Panel1->layout())) g->addWidget(btnDesfazer, 1, 5);
    btnDesfazer->hide();
    btnDesfazer->OnClick = [this](QObject* s) { btnDesfazerClick(s); };
}

void TF_eDoc::verificaSelecaoFaturamento(Query& selecao) {
    const bool mdfe = PaginaVisivel(TabSheetMDFe);
    verificarSelecaoDesfazer(selecao, mdfe, !mdfe && abaCTeAtiva());
}

void TF_eDoc::btnDesfazerClick(QObject*) {
    // 1.
    Query* selecao = selecionarNFe();
    if (!selecao) return;
    verificaSelecaoFaturamento(*selecao);
    // 2.
    if (!platform::ui::Confirma(QStringLiteral("Deseja desfazer o faturamento da(s) nota(s) selecionada(s)?"))) return;
    // 3.
    if (Q_Romaneio->Active() && !Q_Romaneio->IsEmpty()) {
        const long long reentregas = Q_Romaneio->FieldByName(QStringLiteral("QTDE_REENTREGA")).AsInteger();
        if (reentregas > 0 && reentregas != V_QtdeReentradaSelecionado &&
            !platform::ui::Confirma(QStringLiteral("Atenção! Este Romaneio possui pedidos de Reentrega que não foram selecionados. Deseja continuar?")))
            return;
    }
    // 4.
    habilitarBotoes(false, false);
    platform::db::Database& base = platform::db::Database::byName(QStringLiteral("Data_Base"));
    AvisoDesfazimento aviso(*this);
    try {
        // 5., 6. Each ticked order with its own note's control rows.
        if (Query* lista = retornarQueryAtiva())
            for (lista->First(); !lista->Eof(); lista->Next()) {
                if (lista->FieldByName(QStringLiteral("SEL")).AsInteger() != 1) continue;
                const QString romaneio = lista->FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO")).AsString();
                platform::db::EmTransacao(base, [&] {
                    Sql(DesfazerFaturamento_SQL, {{"seq_romaneio", romaneio.toLongLong()},
                                                  {"sequencial_pedido", lista->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value()}})
                        .Exec();
                    if (lista->FieldByName(QStringLiteral("REENTREGA")).AsString() == QStringLiteral("Não")) {
                        const long long nota = lista->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA")).AsInteger();
                        Sql controle(Q_VerificaControle_SQL, {{"P_NOTA_SAIDA", nota}});
                        if (!controle.Open().IsEmpty()) {
                            recalcularICMSSTRetido(QString::number(nota));
                            excluirControleICMSSTRetido(QString::number(nota));
                        }
                    }
                });
                // Told once the order's undo is committed, so the service never hears of an
                // undo that did not happen.
                aviso.avisa(romaneio);
            }
    } catch (...) {
        habilitarBotoes(true, true);
        remarcarSelecao(*selecao);
        throw;
    }
    // 7.
    aviso.mostraFalhas();
    MessageDlg(QStringLiteral("Processamento Concluído!"), MsgDlgType::mtInformation, mbOK);
    remarcarSelecao(*selecao);
    habilitarBotoes(true, false);
}

}  // namespace edoc
