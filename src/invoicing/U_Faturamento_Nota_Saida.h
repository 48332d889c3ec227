#pragma once
// The outgoing-note detail: the invoiced-notes screen's current note (its controls are bound to
// that screen's DS_Nota_Fiscal) with its items, transport, discounts, taxation and receivable
// titles. Created once by the invoiced-notes screen (by name, velmo::telas::kFaturamentoNotaSaida)
// and opened through the record protocol on its Q_Nota_Fiscal. Discounts are stored at each
// post, items by the item dialog's save, taxation and titles by their routines (each commits).
#include <QPointer>
#include <functional>
#include <vector>
#include <QVariant>

#include "frame/C_DetailGrid2.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace velmo::telas {
class ListaTitulosReceber;
}

namespace invoicing {

class TF_Faturamento_Nota_Saida_Item;
class TF_Nota_Faturada;

using platform::db::Query;
using platform::ui::DataSource;
using platform::ui::DBEdit;
using platform::ui::DBGrid;
using platform::ui::Edit;
using platform::ui::Label;
using platform::ui::Panel;
using platform::ui::SpeedButton;
using platform::ui::TabSheet;

class TF_Faturamento_Nota_Saida : public velmo::TF_DetailGrid2 {
    Q_OBJECT
public:
    explicit TF_Faturamento_Nota_Saida(Form* owner = nullptr);
    ~TF_Faturamento_Nota_Saida() override;

    Query *Q_Item_Saida, *Q_Desconto_Nota, *Q_Total_Desconto, *Q_Tributacao_Saida, *Q_Totais, *Q_Titulos;
    platform::db::UpdateSql Upd_Item_Saida, Upd_Desconto_Nota;
    DataSource *DS_Item_Saida, *DS_Desconto_Nota, *DS_Total_Desconto, *DS_Tributacao_Saida, *DS_Titulos;

    Panel *Panel_Cabecalho, *Panel_Itens, *Panel_Desconto;
    DBEdit *DBEdit1, *DBEdit2, *DBEdit3, *DBEdit4, *DBEdit5, *DBEdit11, *DBEdit_Emissao, *DBEdit_Saida, *DBEdit_Selo,
        *DBEdit_Selo_Digito, *DBEdit_Selo_Serie, *DBEdit12, *DBEdit_Frete, *DBEdit_Aliquota_Frete;
    Label *Label_Razao_Social, *Label_Categoria, *Label_Selo, *Label_Selo_Serie, *Label_Transportadora;
    platform::ui::PageControl* PageControl1;
    TabSheet *TS_Itens, *TS_Transporte, *TS_Valores, *TS_Titulos;
    DBGrid *DBGrid1, *DBGrid3, *DBGrid2, *DBGrid4;
    SpeedButton *b_adiciona, *b_modifica, *b_exclui, *b_adiciona_desconto, *b_modifica_desconto, *b_exclui_desconto,
        *b_gerar, *b_gerar_titulos, *b_adicionar_titulos, *b_modificar_titulos;
    Label *Label_Total_Produtos, *Label_Total_Descontos, *Label_Total_Nota;
    Edit *Edit1, *Edit2, *Edit3;
    // The payment-condition code typed (Edit3), for the list's post of a butcher agent's own note.
    QString CodigoCondicaoPagamento() const;
    Label *Label24, *Label25, *Label27;
    // The lookups of the code fields (F3 in a field presses its button).
    SpeedButton *b_pedido, *b_cliente, *b_categoria, *b_transportadora, *b_especie, *b_agente, *b_condicao;
    // The items', discounts' and titles' grid menus.
    platform::ui::PopupMenu *PopupMenu_Itens, *PopupMenu_Desconto, *PopupMenu_Titulos;
    platform::ui::MenuItem *Adiciona2, *Modifica2, *Exclui2, *Adiciona3, *Modifica3, *Exclui3, *GerarTitulos1,
        *AdicionarTitulos1, *ModificarTitulos1;

    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender, platform::ui::CloseAction& action) override;
    void Grava() override;

    void Atualiza_Totais();
    void DesabilitaAlteracoes();

    void b_adicionaClick(QObject*);
    void b_modificaClick(QObject*);
    void b_excluiClick(QObject*);
    void b_adiciona_descontoClick(QObject*);
    void b_modifica_descontoClick(QObject*);
    void b_exclui_descontoClick(QObject*);
    void b_gerarClick(QObject*);
    void b_gerar_titulosClick(QObject*);
    void b_adicionar_titulosClick(QObject*);
    void b_modificar_titulosClick(QObject*);
    void DBEdit4Exit(QObject*);
    void DBEdit5Exit(QObject*);
    void DBEdit11Exit(QObject*);
    void DBEdit12Exit(QObject*);
    void Edit1Exit(QObject*);
    void Edit2Exit(QObject*);
    void Edit3Exit(QObject*);
    void b_pedidoClick(QObject*);
    void b_clienteClick(QObject*);
    void b_categoriaClick(QObject*);
    void b_transportadoraClick(QObject*);
    void b_especieClick(QObject*);
    void b_agenteClick(QObject*);
    void b_condicaoClick(QObject*);

    // True when the company of the note is of branch FRIG or SOAP.
    bool MetodoC() const { return metodoC_; }
    QString calculo_faturamento;
    int plano_contas_unificado = 0;
    QVariant numero_pedido;
    qint64 id_item_excluido = 0;
    QString ultimo_log;

    TF_Faturamento_Nota_Saida_Item* F_Item = nullptr;
    // The invoiced-notes screen that owns this one.
    TF_Nota_Faturada* Lista() const { return lista_; }

private:
    platform::db::Query& nota() const;
    platform::db::Field& campo(const char* nome) const;
    void gravaSeEditando();
    void passoPeso();
    void auditoriaItem(const QString& acao, const QString& tipo);
    void abreDetalhes();
    void Q_Item_SaidaAfterInsert(platform::db::DataSet& ds);
    void Q_Item_SaidaBeforePost(platform::db::DataSet& ds);
    void Q_Item_SaidaAfterPost(platform::db::DataSet& ds);
    void Q_Item_SaidaAfterDelete(platform::db::DataSet& ds);
    void Q_Desconto_NotaBeforePost(platform::db::DataSet& ds);
    void Q_Desconto_NotaAfterPost(platform::db::DataSet& ds);
    bool cargaMarchant() const;
    // A searched code goes into the note's field, then the field's exit step runs.
    void escolheCodigo(const QVariant& codigo, const char* nomeCampo, DBEdit* e, void (TF_Faturamento_Nota_Saida::*saida)(QObject*));
    void mostraDescricoes();
    // What DesabilitaAlteracoes locks.
    std::vector<QWidget*> travados() const;
    // The receivable-title list, for one action, released after it.
    void abreTitulos(const std::function<void(velmo::telas::ListaTitulosReceber&)>& acao);
    bool metodoC_ = false;
    TF_Nota_Faturada* lista_ = nullptr;
};

extern platform::ui::GlobalForm<TF_Faturamento_Nota_Saida> F_Faturamento_Nota_Saida;

// A dataset's cached changes stored at once, in a transaction of their own (committed); on a
// failure nothing is stored and the changes stay pending.
void GravaCache(platform::db::Query& q);

// Registers the screen under its name, so that the invoiced-notes screen creates it.
void RegistraFaturamentoNotaSaida();

}  // namespace invoicing
