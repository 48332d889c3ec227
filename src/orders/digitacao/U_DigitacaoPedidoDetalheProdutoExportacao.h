#pragma once
// The "Exportação" tab of the item entry screen and its line dialog: an item of an indirect export
// names the purchase notes whose goods it exports, each with its quantity and R.E. Each line is
// saved by the dialog in its own transaction after the item was saved; while the exported total of
// an open order differs from the item's kilos the item can be neither saved nor left.
#include "frame/C_DetailGrid5.h"
#include "platform/db/DataSet.h"
#include "platform/rtl/Decimal.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace orders {

class TF_DigitacaoPedidoDetalheProduto;

class TF_DigitacaoPedidoDetalheProdutoExportacao : public velmo::TF_DetailGrid5 {
    Q_OBJECT
public:
    TF_DigitacaoPedidoDetalheProdutoExportacao(Form* owner, platform::ui::DataSource* linhas);
    platform::ui::DBEdit *DBEditRE, *DBEditnota, *DBEditqtd;
    platform::ui::DBEdit *DBTextNota, *DBTextSerie, *DBTextData, *DBTextFornecedor;
    platform::ui::SpeedButton* btnNE;
    // The item the lines belong to, for the search of notes with a balance.
    QVariant codigoProduto, sequencialItem;

    void btnNEClick(QObject* sender);
    void DBEditnotaExit(QObject* sender);
};

class ExportacaoItem : public QObject {
    Q_OBJECT
public:
    explicit ExportacaoItem(TF_DigitacaoPedidoDetalheProduto& tela);
    platform::ui::DBEdit *DBTextProdExpo, *DBEditdrAWN;
    platform::ui::Label *lblQuantExpt, *lblpesoexpr;
    platform::ui::GroupBox* GroupBoxExp;
    platform::ui::Grid* cxGridExportacao;
    platform::ui::SpeedButton *btnincluiNEEXP, *btnAlteraItemExp, *btnexcluiItemExp;
    platform::db::Query* Q_ItemPedidoExportacao;
    platform::db::UpdateSql Upd_ItemPedidoExportacao;
    platform::ui::DataSource* DS_ItemPedidoExportacao;
    TF_DigitacaoPedidoDetalheProdutoExportacao* dialogo = nullptr;

    void ConfiguraExportacao();
    // Raises a silent abort, after its message, while the exported total differs from the item.
    void validaQuantidadeExpIndireta();
    // The page's quantity label, in the item's own measure.
    void AtualizaQuantidade();
    void btnincluiNEEXPClick(QObject* sender);
    void btnAlteraItemExpClick(QObject* sender);
    void btnexcluiItemExpClick(QObject* sender);

private:
    TF_DigitacaoPedidoDetalheProduto& tela_;
    platform::db::Field& item(const char* nome) const;
    bool indireta() const;
    rtl::Decimal pesoUnidade();
    void salvaItem();
    void reabre();
    void antesDeGravar(platform::db::DataSet& d);
};

extern platform::ui::GlobalForm<TF_DigitacaoPedidoDetalheProdutoExportacao> F_DigitacaoPedidoDetalheProdutoExportacao;

}  // namespace orders
