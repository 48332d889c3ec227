/*
 * Shows the stores of a chain with a tick per store and turns the ticks into additions and
 * removals for the current order. Showing the form reloads the query for that order and seeds a
 * counter of ticked stores. From then on a changed tick passes two dataset events: BeforeEdit
 * remembers the old value, and BeforePost compares, refuses or counts it. Confirming reads that
 * counter first, to choose between deleting the whole distribution and sending only the
 * differences.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalhesRedeLojas.h"

#include <QVBoxLayout>

#include "orders/digitacao/U_DigitacaoPedidoDetalhe.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalhe_DistribuicaoRede_SQL.h"
#include "orders/digitacao/U_DigitacaoPedido_Validacao_SQL.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Sql;

GlobalForm<TF_DigitacaoPedidoDetalhesRedeLojas> F_DigitacaoPedidoDetalhesRedeLojas;

namespace {

// The refusal message spells out the number 50 as text, so a change here has to be made there too.
constexpr int LimiteLojas = 50;

}  // namespace

TF_DigitacaoPedidoDetalhesRedeLojas::TF_DigitacaoPedidoDetalhesRedeLojas(Form* owner) : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_DigitacaoPedidoDetalhesRedeLojas"));
    setWindowTitle(QStringLiteral("Redes Lojas"));
    resize(860, 480);
    ToolBar1->ButtonWidth = 90;
    B_Adicionar = ToolBar1->AddButton(QStringLiteral("B_Adicionar"), QStringLiteral("&Confirmar"), QStringLiteral("Adicionar Lojas Selecionadas"));
    B_Adicionar->OnClick = [this](QObject* s) { B_AdicionarClick(s); };

    Q_RedesLojas = new platform::db::Query(this);
    Q_RedesLojas->setObjectName(QStringLiteral("Q_RedesLojas"));
    Q_RedesLojas->SetSql(QString::fromUtf8(Q_RedesLojas_SQL));
    // The ticks stay in memory: the confirmation writes the distribution rows itself.
    Q_RedesLojas->CachedUpdates = true;
    Q_RedesLojas->UpdateObject = &UPD_RedesLojas;
    // BeforePost sees only the new value, so the old one is kept here. Without it, posting a row
    // whose tick did not change would move the counter.
    Q_RedesLojas->BeforeEdit = [this](DataSet& d) { antes_ = d.FieldByName(QStringLiteral("SELECIONADO")).AsString(); };
    Q_RedesLojas->BeforePost = [this](DataSet& d) { cxGridRedesLojasDBTVSELECIONADOPropertiesChange(d); };
    DS_RedesLojas = new DataSource(this, QStringLiteral("DS_RedesLojas"), Q_RedesLojas);

    auto* l = new QVBoxLayout(Panel_Client);
    cxGridRedesLojas = new Grid(Panel_Client, QStringLiteral("cxGridRedesLojas"), DS_RedesLojas);
    // The hidden columns are working data: the cell style reads SITUACAO_CLIENTE and the
    // confirmation reads OLD_SELECAO, both through the grid by field name.
    AddColumns(cxGridRedesLojas, {
        {.Name = "cxGridRedesLojasDBTVSELECIONADO", .FieldName = "SELECIONADO", .Width = 28, .CheckBox = true},
        {.Name = "cxGridRedesLojasDBTVOLD_SELECAO", .FieldName = "OLD_SELECAO", .Visible = false},
        {.Name = "cxGridRedesLojasDBTVCOLUNA", .FieldName = "COLUNA", .Visible = false},
        {.Name = "cxGridRedesLojasDBTVSITUACAO_CLIENTE", .FieldName = "SITUACAO_CLIENTE", .Visible = false},
        {.Name = "cxGridRedesLojasDBTVCODIGO_CLIENTE", .Caption = "Código", .FieldName = "CODIGO_CLIENTE", .Width = 54},
        {.Name = "cxGridRedesLojasDBTVCGC", .Caption = "CNPJ", .FieldName = "CGC", .Width = 139},
        {.Name = "cxGridRedesLojasDBTVNOME_FANTAZIA", .Caption = "Fantasia", .FieldName = "NOME_FANTAZIA", .Width = 235},
        {.Name = "cxGridRedesLojasDBTVRAZAO_SOCIAL", .Caption = "Razão Social", .FieldName = "RAZAO_SOCIAL", .Width = 225},
        {.Name = "cxGridRedesLojasDBTVDESCRICAO_SIT_CLIENTE", .Caption = "Situação", .FieldName = "DESCRICAO_SIT_CLIENTE", .Width = 124},
    });
    cxGridRedesLojas->SetAutoWidth(true);
    cxGridRedesLojas->OnCellStyle = [](Grid& g, const GridCell& c) {
        return cxGridRedesLojasDBTVCustomDrawCell(g.Value(c.Record, QStringLiteral("SITUACAO_CLIENTE")).toString(), c.Selected);
    };
    l->addWidget(cxGridRedesLojas);
}

TF_DigitacaoPedidoDetalhesRedeLojas::~TF_DigitacaoPedidoDetalhesRedeLojas() = default;

// Gives an empty QVariant when the order detail form or its MainTable does not exist; callers bind
// the result as it comes.
QVariant TF_DigitacaoPedidoDetalhesRedeLojas::pedido() const {
    if (!F_DigitacaoPedidoDetalhe.Assigned() || !F_DigitacaoPedidoDetalhe->MainTable) return {};
    return F_DigitacaoPedidoDetalhe->MainTable->FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value();
}

GridCellStyle TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVCustomDrawCell(const QString& situacaoCliente, bool selecionada) {
    GridCellStyle s;
    s.Text = situacaoCliente == QLatin1String("B") ? QColor(255, 0, 0) : QColor(Qt::black);
    // Selection is applied last and overrides the status colour, so a blocked store loses its red
    // while its row is selected.
    if (selecionada) {
        s.Text = QColor(Qt::white);
        s.Background = QColor(10, 36, 106);
    }
    return s;
}

void TF_DigitacaoPedidoDetalhesRedeLojas::FormShow(QObject* sender) {
    TF_Single_Form5::FormShow(sender);
    // The separator, "&Confirmar", "&Sair", from the left.
    const int inicio = Panel_Separator_1 && Panel_Separator_1->parentWidget() == ToolBar1 ? Panel_Separator_1->x() + Panel_Separator_1->width() : 0;
    B_Adicionar->move(inicio, B_Adicionar->y());
    // The exit button is placed from the width of the confirm button, so that width has to be
    // settled before this point.
    B_Sair->move(inicio + B_Adicionar->width(), B_Sair->y());
    // Closing first makes Open run again with the order now on screen, and drops ticks left from
    // an earlier showing.
    Q_RedesLojas->Close();
    Q_RedesLojas->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido());
    Q_RedesLojas->Open();
    // The starting count comes from a column of the first row, not from counting ticks. With no
    // rows there is nothing to read and it starts at 0.
    qtdeAdicionada = Q_RedesLojas->IsEmpty() ? 0 : int(Q_RedesLojas->FieldByName(QStringLiteral("QTDE_ADICIONADA")).AsInteger());
}

void TF_DigitacaoPedidoDetalhesRedeLojas::cxGridRedesLojasDBTVSELECIONADOPropertiesChange(DataSet& d) {
    auto& selecionado = d.FieldByName(QStringLiteral("SELECIONADO"));
    const QString agora = selecionado.AsString();
    // Moving antes_ along with the value keeps a second post of the same tick from being counted
    // twice.
    if (agora == antes_) return;
    antes_ = agora;
    if (agora == QLatin1String("1")) {
        QString erro;
        // The block is tested before the limit, so a blocked store gets its own message even when
        // the list is full. With 49 ticked, 49 + 1 is not above 50 and the tick passes; the next
        // one gives 51 and is refused.
        if (d.FieldByName(QStringLiteral("SITUACAO_CLIENTE")).AsString() == QLatin1String("B"))
            erro = QStringLiteral("ATENÇÃO! O Cliente está Bloqueado. Por favor verifique.");
        else if (qtdeAdicionada + 1 > LimiteLojas)
            erro = QStringLiteral("ATENÇÃO! É permitido selecionar apenas 50 Lojas para a distribuição. Por favor verifique.");
        if (!erro.isEmpty()) {
            MessageDlg(erro, MsgDlgType::mtError, mbOK);
            // The post is not cancelled: the row goes through with 0. The counter was not raised
            // yet, so it needs no correction, and antes_ follows the forced value.
            selecionado.SetValue(0);
            antes_ = QStringLiteral("0");
            return;
        }
        ++qtdeAdicionada;
    } else {
        // Unticking meets no checks, so a blocked store that was already ticked can still be
        // removed.
        --qtdeAdicionada;
    }
}

void TF_DigitacaoPedidoDetalhesRedeLojas::B_AdicionarClick(QObject*) {
    // If the user declines the deletion, rtl::Abort leaves this handler before Close and the form
    // stays open with its ticks.
    GravaLojasSelecionadas();
    Close();
}

void TF_DigitacaoPedidoDetalhesRedeLojas::GravaLojasSelecionadas() {
    // Posts a row still being edited, so that the last tick goes through BeforePost and is in the
    // counter before it is tested.
    Q_RedesLojas->CheckBrowseMode();
    auto& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    if (qtdeAdicionada <= 0) {
        if (MessageDlg(QStringLiteral("As lojas e quantidades da distribuição serão excluídas. Confirma?"), MsgDlgType::mtConfirmation,
                       mbYes | mbNo) != mrYes)
            rtl::Abort();
        platform::db::ConfirmaComOTrabalhoDoChamador(db, [&] { Sql(QString::fromUtf8(Del_DistribuicaoRedePedido_SQL)).Bind("SEQUENCIAL_PEDIDO", pedido()).Exec(); });
        return;
    }
    // The changes in the grid's order: new stores take their columns in that order.
    QStringList incluidas, excluidas;
    // View rows follow the order shown on screen, so each is mapped to its record before values
    // are read.
    for (int r = 0; r < cxGridRedesLojas->ViewRowCount(); ++r) {
        const int rec = cxGridRedesLojas->RecordOfViewRow(r);
        const int agora = cxGridRedesLojas->Value(rec, QStringLiteral("SELECIONADO")).toInt();
        const int antes = cxGridRedesLojas->Value(rec, QStringLiteral("OLD_SELECAO")).toInt();
        const QString loja = cxGridRedesLojas->Value(rec, QStringLiteral("CODIGO_CLIENTE")).toString();
        // A store with 0 before and 1 now is added, 1 before and 0 now is removed. Equal values go
        // to neither list.
        if (antes == 0 && agora == 1) incluidas << loja;
        else if (antes == 1 && agora == 0) excluidas << loja;
    }
    // Codes 12 and 15 become {12,15}; an empty list becomes {}, so the block runs with both
    // parameters bound even when only one list has stores.
    auto lista = [](const QStringList& l) { return QStringLiteral("{%1}").arg(l.join(u',')); };
    // The stores are committed at once, with whatever the caller's transaction holds.
    platform::db::ConfirmaComOTrabalhoDoChamador(db, [&] {
        Sql(QString::fromUtf8(Bloco_GravaLojasSelecionadas_SQL))
            .Bind("SEQUENCIAL_PEDIDO", pedido())
            .Bind("INCLUIDAS", lista(incluidas))
            .Bind("EXCLUIDAS", lista(excluidas))
            .Exec();
    });
}

}  // namespace orders
