#pragma once
// The screen on which the order browser's orders are put on a new or an existing load, moved
// in the loading order and sent to expedition. Every write commits as it runs, except the
// send (one transaction) and the moves (which commit themselves).
#include <QString>

#include <vector>

#include "frame/C_Single_Form.h"
#include "orders/U_DigitacaoPedido_Servicos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Database.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace loads {

class TF_AdicionaPedidoRomaneio : public velmo::TF_Single_Form5 {
    Q_OBJECT
public:
    // The browser stays open, and is read, while this screen is.
    TF_AdicionaPedidoRomaneio(platform::ui::Form* owner, orders::DigitacaoPedido& digitacao);

    double sequencial_pedido = 0;
    int romaneio = 0;
    QString clausula_in;          // keys being added, then the load's orders
    QString sequencial_romaneio;  // the load shown (empty: none)
    int codigo_empresa = 0;
    int ordem = 0, ordem_carregamento = 0;
    int count = 0;
    bool existe_romaneio = false;  // the load was picked among existing ones
    QString vFiltro_digitacao_pedido;
    std::vector<long long> sequencialPedidosIncluir;

    platform::ui::GroupBox *GroupBox1, *GroupBox2;
    platform::ui::Grid *DBGrid1, *DBGrid2;
    platform::db::Query *Q_Pedidos, *Q_Pedido_Romaneio;
    platform::ui::DataSource *ds_Pedidos, *ds_Pedido_Romaneio;
    platform::ui::Button *b_Adiciona, *b_Adiciona_Todos, *b_Remove, *b_Remove_Todos, *b_Sobe, *b_Desce, *b_Enviar,
        *b_Romaneio, *B_Filtrar;
    platform::ui::CheckBox *chkMeusPedidos, *CHK_FiltroData;
    platform::ui::DateEdit *DataInicialFiltro, *DataFinalFiltro;
    platform::ui::Edit* Edit1;
    platform::ui::Label *Label4, *Label5;
    platform::ui::RadioGroup* rdgNomeSocialRazaoSocial;

    void FormShow(QObject* sender) override;
    void FormCloseQuery(QObject* sender, bool& canClose);
    void b_AdicionaClick(QObject* sender);
    void b_Adiciona_TodosClick(QObject* sender);
    void b_RemoveClick(QObject* sender);
    void b_Remove_TodosClick(QObject* sender);
    void b_SobeClick(QObject* sender);
    void b_DesceClick(QObject* sender);
    void b_EnviarClick(QObject* sender);
    void b_RomaneioClick(QObject* sender);
    void chkMeusPedidosClick(QObject* sender);
    void CHK_FiltroDataClick(QObject* sender);
    void B_FiltrarClick(QObject* sender);
    void CliqueTitulo(platform::ui::Grid& grid, int column);
    void rdgNomeSocialRazaoSocialPropertiesChange(QObject* sender);
    void Q_PedidosBeforeOpen(platform::db::DataSet& ds);
    void Q_PedidosAfterOpen(platform::db::DataSet& ds);
    void Q_Pedido_RomaneioAfterOpen(platform::db::DataSet& ds);
    void Q_Pedido_RomaneioAfterScroll(platform::db::DataSet& ds);
    void ReposicionaRegistro(long long pedido);

protected:
    // The twin's differences.
    struct Variante {
        bool carregamento = false;  // the loading-order twin
    };
    TF_AdicionaPedidoRomaneio(platform::ui::Form* owner, orders::DigitacaoPedido& digitacao, Variante variante);

    orders::DigitacaoPedido& digitacao_;
    Variante variante_;
    QString FSQLRomaneio;
    bool FIsRegiao = false, FIsEquipe = false;

    // Creates the load of the list's current order, or lets the user pick one; false when the
    // choice was cancelled (the action stops).
    void CriaOuSelecionaRomaneio();
    QVariant RetornaObjetoCustoPedido(long long pedido);
    // Puts the orders on the load, each with its loading order, through the order checks;
    // an order that fails a check, or that another station took meanwhile, is left out.
    void IncluiPedidosRomaneio(const std::vector<long long>& pedidos, const std::vector<int>& ordens, long long romaneio);
    void HabilitaBotaoRomaneio();
    void HabilitaBotoesRoteirizacao(long long romaneio);
    void VerificaPermissaoRoteirizacao(long long romaneio);
    void AtribuiParametrosPedidos();
    void abreListaPedidos();
    void abreRomaneio();
    void atualizaResumo();
    void semRomaneio();
    void comRomaneio();
    // The orders of the load (or of `pedidos`) taken off it; false when one is billed.
    void retira(const std::vector<long long>& pedidos);
    int maiorOrdem(long long romaneio);
    long long romaneioAtual() const { return sequencial_romaneio.toLongLong(); }
    // Splits the orders in the list's records into butcher-agent orders and the others.
    void separa(const std::vector<int>& registros, std::vector<long long>& marchant, std::vector<long long>& outros,
                QString& lista);
    void adiciona(const std::vector<int>& registros);
    // The twin: every order's category must carry the load's cost object (0 for none).
    void ValidaObjetoCustoRomaneio(const std::vector<long long>& pedidos, long long carga);
    // Inside the send's transaction: the company's delivery order, the last loaded first.
    void enviaOrdemEntrega(platform::db::Database& db, long long empresa, long long carga);
};

// The twin for companies that keep a loading order: no "my orders" box, orders of any
// situation but cancelled, one butcher-agent order alone, the cost object of the load, and no
// closing while its load holds orders.
class TF_AdicionaPedidoRomaneioCarregamento : public TF_AdicionaPedidoRomaneio {
    Q_OBJECT
public:
    TF_AdicionaPedidoRomaneioCarregamento(platform::ui::Form* owner, orders::DigitacaoPedido& digitacao)
        : TF_AdicionaPedidoRomaneio(owner, digitacao, Variante{.carregamento = true}) {}
};

// The global the browser creates the screen into.
extern platform::ui::GlobalForm<TF_AdicionaPedidoRomaneio> F_AdicionaPedidoRomaneio;
extern platform::ui::GlobalForm<TF_AdicionaPedidoRomaneioCarregamento> F_AdicionaPedidoRomaneioCarregamento;

}  // namespace loads
