// "Boletim Ocorrência" of the purchase-note screen: the return occurrence bulletins the note enters,
// their value added to or taken from the note's product total, and the financial rule a card-paid
// return is locked to. A bulletin is linked only while it is still free, in the note's own save.
#include <QVBoxLayout>

#include <stdexcept>

#include "frame/U_NotaEntrada.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/VinculosNotaEntrada_SQL.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::Sql;
using namespace platform::ui;

namespace {

// What follows "Problemas ao ... o B.O.! ": our own texts as they are; a server's failure in words
// a clerk reads.
QString textoDoErroBoletim(const std::exception& e) {
    // The general text replaces only a database error that has no server message and is not P0001,
    // the state PostgreSQL gives to a RAISE EXCEPTION in its own procedures. Anything else, such
    // as the runtime_error thrown when a bulletin is already taken, keeps its own words.
    if (const auto* erro = dynamic_cast<const platform::db::DbError*>(&e);
        erro && erro->sqlState != QLatin1String("P0001") && erro->serverMessage.isEmpty())
        return QString::fromUtf8("Falha ao gravar no banco de dados.");
    return ExceptionMessage(e);
}

}  // namespace

// Sets up the bulletin grid and the two checks kept as callable members. Queries, group box, menu
// and buttons must exist before this call.
void TF_Nota_Entrada_Detalhe_Novo::ligaBoletins() {
    Q_BO->SetSql(QString::fromUtf8(Q_BO_SQL));
    Q_ItemPedidoBO->SetSql(QString::fromUtf8(Q_ItemPedidoBO_SQL));
    view_BO = new DBGrid(GroupBox6, QStringLiteral("view_BO"), new DataSource(this, QStringLiteral("DS_BO"), Q_BO));
    for (const GridColumn& c : {GridColumn{.Caption = QString::fromUtf8("Número"), .FieldName = QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV"), .Width = 70},
                                GridColumn{.Caption = QStringLiteral("Data"), .FieldName = QStringLiteral("DATA"), .Width = 80},
                                GridColumn{.Caption = QStringLiteral("Pedido"), .FieldName = QStringLiteral("SEQUENCIAL_PEDIDO"), .Width = 70},
                                GridColumn{.Caption = QString::fromUtf8("Devolução Física"), .FieldName = QStringLiteral("DESC_RECEPCAO_FISICA"), .Width = 90},
                                GridColumn{.Caption = QStringLiteral("NF"), .FieldName = QStringLiteral("NF"), .Width = 70},
                                GridColumn{.Caption = QStringLiteral("Tipo"), .FieldName = QStringLiteral("TIPO_DEVOLUCAO"), .Width = 70}})
        view_BO->AddColumn(c);
    view_BO->setMinimumHeight(70);
    AttachPopupMenu(view_BO, PopupMenuBO);
    // The cast expects the box to have a vertical layout already, with at least one item in it;
    // index 1 puts the grid right below that first item.
    static_cast<QVBoxLayout*>(GroupBox6->layout())->insertWidget(1, view_BO);
    SpeedButton8->OnClick = [this](QObject* s) { SpeedButton8Click(s); };
    SpeedButton9->OnClick = [this](QObject* s) { SpeedButton9Click(s); };
    PossuiBOPedidoCartao = [this] {
        // A query that yields no value converts to 0, so the answer is then false.
        return Sql(PossuiBOPedidoCartao_SQL, {{"sequencial_nota_entrada", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}}).Value().toLongLong() > 0;
    };
    VerificaRegraFinanceira = [this] {
        // The rule is demanded only when the note has a bulletin and the group is shown; a clerk
        // is not stopped for a field that is not on the screen.
        if (!Q_BO->Active() || Q_BO->IsEmpty() || !GRB_RegraFinanceira->isVisibleTo(this)) return;
        if (!Campo("REGRA_FINANCEIRA_DEVOLUCAO").AsString().trimmed().isEmpty()) return;
        // The flag is raised before the refusal, so it is in place whatever the refusal does to
        // the flow.
        if (velmo::NotaGeradaPorXML) encontrouDivergencia = true;
        Recusa(QString::fromUtf8("Atenção! Para continuar escolha a Regra Financeira na aba Dados!"), MsgDlgType::mtWarning);
    };
}

// Moves the note's totals by one bulletin's value without saving. With products at 300.00 and a
// bulletin of 120.00, adding gives 420.00 and removing gives 180.00. If no bulletin is listed yet,
// adding sets 120.00 and drops the 300.00. Q_BO must therefore still show the state before the
// link when this runs.
void TF_Nota_Entrada_Detalhe_Novo::PreencherDados(qint64 BO, bool Adiciona) {
    Sql consulta(ValorBoletim_SQL, {{"ID_BOLETIM_OCORRENCIA_DEV", BO}});
    auto& v = consulta.Open();
    // A bulletin the query does not find counts as zero, so the later steps need no special case
    // for the amount.
    const rtl::Decimal valor = v.IsEmpty() ? rtl::Decimal() : v.FieldByName(QStringLiteral("VALOR")).AsDecimal();
    if (!MainTable->Editing()) MainTable->Edit();
    auto& produtos = Campo("TOTAL_PRODUTOS");
    if (Adiciona && (!Q_BO->Active() || Q_BO->IsEmpty())) {
        Campo("CODIGO_CLIENTE").SetValue(v.IsEmpty() ? QVariant() : v.FieldByName(QStringLiteral("CODIGO_CLIENTE")).Value());
        // Setting the field from code does not leave the edit, so its exit handler is called by
        // hand to do what follows a change of client.
        DBEdit1Exit(DBEdit1);
        // The exit handler may have ended the edit state, and the fields below need it.
        if (!MainTable->Editing()) MainTable->Edit();
        // A date already entered is kept. An empty one gets the database server's day at midnight,
        // not the workstation's clock.
        if (Campo("DATA_EMISSAO").IsNull()) Campo("DATA_EMISSAO").SetValue(QDateTime(velmo::RetornaDataServidor().date(), QTime(0, 0)));
        produtos.SetAsDecimal(valor);
    } else {
        produtos.SetAsDecimal(Adiciona ? produtos.AsDecimal() + valor : produtos.AsDecimal() - valor);
    }
    Campo("VALOR_TOTAL").SetAsDecimal(produtos.AsDecimal());
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton8Click(QObject*) {
    if (!SpeedButton8->isEnabled()) return;
    // 1.
    const QVariant escolha = velmo::PesquisaPalavras5(PesquisaBoletimLivre_SQL,
                                                      {{"CODIGO_EMPRESA", Campo("CODIGO_EMPRESA").Value()},
                                                       {"CODIGO_CLIENTE", Campo("CODIGO_CLIENTE").Value()},
                                                       {"CGC_CLIENTE", MainTable->FindField(QStringLiteral("CGC_CLIENTE"))
                                                                           ? Campo("CGC_CLIENTE").Value()
                                                                           : QVariant()}},
                                                      1, 6, 1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    const qint64 bo = escolha.toLongLong();
    // 2.
    if (DBEdit7->hasFocus()) FocaSePuder(DBEdit29);
    // A null first value means the bulletin has no items. It is then not linked, but the
    // recalculation at the end of the method still runs.
    const bool semItens = Sql(Q_ItemPedidoBO_SQL, {{"ID_BOLETIM_OCORRENCIA_DEV", bo}}).Value().isNull();
    if (semItens) {
        MessageDlg(QString::fromUtf8("Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. "),
                   MsgDlgType::mtWarning, mbOK);
    } else {
        // 3. The totals, the header's save and the link stand or fall together.
        if (!MainTable->Editing()) MainTable->Edit();
        // Kept as variants so that a total which was null goes back to null and not to zero.
        const QVariant produtos = Campo("TOTAL_PRODUTOS").Value(), total = Campo("VALOR_TOTAL").Value();
        try {
            PreencherDados(bo, true);
            gravaComGeracao([this, bo](qint64 nota) {
                // The row count is the test for "still free": if another note took the bulletin
                // after the search, no row changes, and the exception makes the whole save fail
                // along with the link.
                if (Sql(VinculaBoletim_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", nota},
                                             {"ATUALIZA", v_atualiza_boletim ? 1 : 0},
                                             {"ID_BOLETIM_OCORRENCIA_DEV", bo}})
                        .Exec() == 0)
                    throw std::runtime_error("B.O. já vinculado a outra Nota de Entrada!");
            });
            // Reloaded only after the save, because PreencherDados needs the old list to tell a
            // first bulletin from a further one.
            reabreLista(Q_BO);
        } catch (const rtl::EAbort&) {
            // A refused save said why; the totals go back.
            restauraTotais(produtos, total);
            throw;
        } catch (const std::exception& e) {
            // 4. The save's transaction took the link back with it; a link that did commit is undone.
            Sql(DesvinculaBoletimFalha_SQL, {{"SEQUENCIAL_NOTA_ENTRADA", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()},
                                             {"ATUALIZA", v_atualiza_boletim ? 1 : 0},
                                             {"ID_BOLETIM_OCORRENCIA_DEV", bo}})
                .Exec();
            // A rollback in the database does not reach the values held on the screen, so they are
            // put back by hand.
            restauraTotais(produtos, total);
            reabreLista(Q_BO);
            MessageDlg(QString::fromUtf8("Problemas ao adicionar o B.O.! ") + textoDoErroBoletim(e), MsgDlgType::mtError, mbOK);
        }
    }
    // 5.
    AtualizaValorNota();
    Valor_Total(this);
    PesoNota();
    {
        vSelecao = true;
        // Clears the flag even if the reload throws; vSelecao is meant to be true during this
        // reload alone.
        rtl::ScopeExit limpa{[this] { vSelecao = false; }};
        reabreLista(Q_Item_Entrada);
    }
    // 6.
    travaRegraFinanceira();
}

void TF_Nota_Entrada_Detalhe_Novo::SpeedButton9Click(QObject*) {
    if (!SpeedButton9->isEnabled() || !Q_BO->Active() || Q_BO->IsEmpty()) return;
    if (MessageDlg(QString::fromUtf8("Deseja excluir o registro selecionado?"), MsgDlgType::mtConfirmation, mbYes | mbNo) == mrYes) {
        // Read before anything is saved or reloaded, since the current row can change after that.
        const qint64 bo = Q_BO->FieldByName(QStringLiteral("ID_BOLETIM_OCORRENCIA_DEV")).AsInteger();
        if (!MainTable->Editing()) MainTable->Edit();
        const QVariant produtos = Campo("TOTAL_PRODUTOS").Value(), total = Campo("VALOR_TOTAL").Value();
        try {
            // The unlink and the totals without the bulletin are stored together.
            PreencherDados(bo, false);
            gravaComGeracao([this, bo](qint64) {
                Sql(DesvinculaBoletim_SQL, {{"ATUALIZA", v_atualiza_boletim ? 1 : 0}, {"ID_BOLETIM_OCORRENCIA_DEV", bo}}).Exec();
            });
        } catch (const rtl::EAbort&) {
            restauraTotais(produtos, total);
            throw;
        } catch (const std::exception& e) {
            restauraTotais(produtos, total);
            MessageDlg(QString::fromUtf8("Problemas ao excluir o B.O.! ") + textoDoErroBoletim(e), MsgDlgType::mtError, mbOK);
        }
    }
    reabreLista(Q_BO);
    travaRegraFinanceira();
}

// Puts back the two totals taken before PreencherDados. A failed save may have left the header out
// of edit, hence the check before writing.
void TF_Nota_Entrada_Detalhe_Novo::restauraTotais(const QVariant& produtos, const QVariant& total) {
    if (!MainTable->Editing()) MainTable->Edit();
    Campo("TOTAL_PRODUTOS").SetValue(produtos);
    Campo("VALOR_TOTAL").SetValue(total);
}

void TF_Nota_Entrada_Detalhe_Novo::travaRegraFinanceira() {
    if (!GRB_RegraFinanceira->isVisibleTo(this)) return;
    // Enabled first and locked again only if needed, so the field becomes free once the last
    // card-paid bulletin has been removed. The value "R" set earlier stays until someone changes
    // it.
    cxDB_RegraFinanceira->setEnabled(true);
    if (!PossuiBOPedidoCartao()) return;
    // The lock writes to the header, so the note is left in edit with this value waiting for the
    // next save.
    if (!MainTable->Editing()) MainTable->Edit();
    Campo("REGRA_FINANCEIRA_DEVOLUCAO").SetValue(QStringLiteral("R"));
    cxDB_RegraFinanceira->setEnabled(false);
}

}  // namespace purchase
