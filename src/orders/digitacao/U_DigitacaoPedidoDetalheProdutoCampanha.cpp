/*
 * Ties a FIFO campaign to the item on screen, working straight on the current rows of the item and
 * of the order. OfereceCampanha asks the database whether a campaign fits the product and shows or
 * hides the panel by the answer. A code typed in the edit and one picked in the search both end in
 * edtI_CamanhaFIFOExit, which checks the campaign, fills its description, prices the item again
 * and refreshes its availability. Refusals show a message and then abort, so nothing after them
 * runs.
 */
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoCampanha.h"

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "orders/digitacao/U_DigitacaoPedido.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProduto.h"
#include "orders/digitacao/U_DigitacaoPedidoDetalheProdutoCampanha_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace orders {

using namespace platform::ui;
using platform::db::Field;
using platform::db::Sql;

// The screen is the QObject parent, so this object goes away with it and the reference held in
// tela_ stays good for the handlers set here.
CampanhaItem::CampanhaItem(TF_DigitacaoPedidoDetalheProduto& tela) : QObject(&tela), tela_(tela) {
    setObjectName(QStringLiteral("Campanha"));
    tela.B_Campanha->OnClick = [this](QObject* s) { B_CampanhaClick(s); };
    tela.edtI_CamanhaFIFO->OnExit = [this](QObject* s) { edtI_CamanhaFIFOExit(s); };
    tela.edtI_CamanhaFIFO->OnKeyDown = [this](QObject*, int& k, Qt::KeyboardModifiers) {
        // F3 goes through the button's own click, so a disabled button also switches off the key.
        if (k == Qt::Key_F3 && tela_.B_Campanha->isEnabled()) tela_.B_Campanha->Click();
    };
}

Field& CampanhaItem::item(const char* nome) const { return tela_.MainTable->FieldByName(QString::fromLatin1(nome)); }
// Reads the order through the global order screen, which therefore has to exist with its MainTable
// set before these methods run.
Field& CampanhaItem::pedido(const char* nome) const { return F_DigitacaoPedido->MainTable->FieldByName(QString::fromLatin1(nome)); }

// A null answer from the query means that no campaign fits. Without a product code the query is
// not run and the item counts as having no offer.
void CampanhaItem::OfereceCampanha() {
    bool oferecida = false;
    if (!item("CODIGO_PRODUTO").AsString().isEmpty())
        oferecida = !Sql(QString::fromUtf8(Q_CampanhaDisponivel_SQL))
                         .Bind("codigo_empresa", pedido("CODIGO_EMPRESA").Value())
                         .Bind("date_referencia", pedido("DATA_EMISSAO").Value())
                         .Bind("codigo_entidade_representante", pedido("CODIGO_ENTIDADE_REPRESENTANTE").Value())
                         .Bind("numero_tabela", pedido("NUMERO_TABELA").Value())
                         .Bind("sequencial_produto", item("SEQUENCIAL_PRODUTO").Value())
                         .Value()
                         .isNull();
    tela_.PnlItemPedidoCampanhaFIFO->setVisible(oferecida);
    if (oferecida) {
        if (tela_.edtI_CamanhaFIFO->isEnabled()) tela_.SetActiveControl(tela_.edtI_CamanhaFIFO);
    } else if (tela_.MainTable->Editing() && !item("ID_CAMPANHA_FIFO").IsNull()) {
        // Reached just when the row is being edited, so an item merely shown keeps its stored
        // campaign. Code and description are cleared together, or a description would stay behind
        // without its campaign.
        item("ID_CAMPANHA_FIFO").Clear();
        item("DESCRICAO_CAMPANHA").Clear();
    }
}

// Takes the product by its code, the other values from the current rows. No row found gives false.
bool CampanhaItem::CampanhaVigente(const QString& codigoProduto) {
    return !Sql(QString::fromUtf8(Q_CampanhaVigente_SQL))
                .Bind("codigo_produto", codigoProduto)
                .Bind("data_emissao", pedido("DATA_EMISSAO").Value())
                .Bind("codigo_empresa", pedido("CODIGO_EMPRESA").Value())
                .Bind("id_campanha_fifo", item("ID_CAMPANHA_FIFO").Value())
                .Value()
                .isNull();
}

void CampanhaItem::B_CampanhaClick(QObject*) {
    auto* edit = tela_.edtI_CamanhaFIFO;
    if (edit->isEnabled() && edit->isVisibleTo(&tela_)) tela_.SetActiveControl(edit);
    auto* p = velmo::F_PesquisaGlobal5.get();
    if (!p) return;
    const QString antes = p->windowTitle();
    p->setWindowTitle(QStringLiteral("Pesquisa Campanha FIFO"));
    // The search form is shared by other callers, so its title is put back on each way out, the
    // cancelled search and an exception included.
    rtl::ScopeExit volta{[p, antes] { p->setWindowTitle(antes); }};
    const QString texto = QString::fromUtf8(Q_PesquisaCampanha_SQL);
    p->Query->Close();
    p->Query->SetSql(texto);
    p->Query->ParamByName(QStringLiteral("sequencial_produto")).setValue(item("SEQUENCIAL_PRODUTO").Value());
    p->Query->ParamByName(QStringLiteral("data_emissao")).setValue(pedido("DATA_EMISSAO").Value());
    p->Query->ParamByName(QStringLiteral("codigo_empresa")).setValue(pedido("CODIGO_EMPRESA").Value());
    const QVariant escolhida = p->Open(texto, 1, 2, 3, velmo::pgWordSearch);
    if (escolhida.isNull() || escolhida.toString().isEmpty()) return;
    if (!tela_.MainTable->Editing()) tela_.MainTable->Edit();
    item("ID_CAMPANHA_FIFO").SetValue(escolhida);
    // The picked code goes through the same checks and repricing as a typed one.
    edtI_CamanhaFIFOExit(edit);
}

void CampanhaItem::edtI_CamanhaFIFOExit(QObject*) {
    if (!tela_.MainTable || !tela_.MainTable->Editing()) return;
    auto* edit = tela_.edtI_CamanhaFIFO;
    const bool focavel = edit->isEnabled() && edit->isVisibleTo(&tela_);
    const QString produto = item("CODIGO_PRODUTO").AsString();
    // A code of zero is treated as no campaign and takes the branch that frees the price again.
    if (item("ID_CAMPANHA_FIFO").AsFloat() != 0) {
        const QVariant descricao = velmo::RetornaValorCampo(QStringLiteral("VELMO_VEN.CAMPANHA_FIFO"), QStringLiteral("DESCRICAO"),
                                                            QStringLiteral("ID_CAMPANHA_FIFO"), QString(), item("ID_CAMPANHA_FIFO").Value());
        if (!descricao.isNull()) {
            if (!CampanhaVigente(produto)) {
                MessageDlg(QStringLiteral("Data de vigência da campanha ") + item("ID_CAMPANHA_FIFO").AsString() +
                               QStringLiteral(" está fora da data de emissão deste pedido!"),
                           MsgDlgType::mtWarning, mbOK);
                if (focavel) tela_.SetActiveControl(edit);
                rtl::Abort();
            }
            item("DESCRICAO_CAMPANHA").SetValue(descricao);
            // The price is computed after the campaign has passed its check, and the price edit is
            // locked after that.
            item("VALOR_UNITARIO").SetValue(tela_.CalculaPrecoItem());
            // The campaign's price is the item's.
            tela_.DBEdit3->setEnabled(false);
        } else if (focavel) {
            MessageDlg(QStringLiteral("Não foi localizado Campanha. Por favor verifique."), MsgDlgType::mtWarning, mbOK);
            item("DESCRICAO_CAMPANHA").Clear();
            tela_.SetActiveControl(edit);
            rtl::Abort();
        }
    } else {
        item("DESCRICAO_CAMPANHA").SetAsString(QString());
        tela_.DBEdit3->setEnabled(true);
    }
    // Not reached after a refusal, as Abort leaves the method earlier.
    if (!produto.isEmpty()) tela_.reabreDisponibilidade();
}

}  // namespace orders
