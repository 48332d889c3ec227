#pragma once
// The transfer of shipped boxes between two orders, each on this database ("LOCAL") or only
// on the master site ("REMOTO"). Interactive, for the goods-return wizard (executandoDevolucao)
// or for the NF-e cancellation (SetarPedidoOrigemDestino / DesfazerTransferenciaPedidoOrigemDestino,
// which set executandoCancelamentoNFe). The caller creates it into F_ExportacaoProdutosExpedidos
// for one use and releases it. Every move commits by itself (both sites in one two-phase commit
// when the master takes part) or rolls back whole; closing writes nothing.
#include <QHash>

#include <vector>

#include "frame/C_Single_Form.h"
#include "frame/NumEdit.h"
#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace platform::db {
class TransacaoEntreSites;
}

namespace invoicing {

class TF_ExportacaoProdutosExpedidos : public velmo::TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_ExportacaoProdutosExpedidos(Form* owner = nullptr);

    platform::ui::Panel *pnlOrigem, *pnlDestino, *pnlBotoes;
    velmo::TNumEdit *nedtPedOrigem, *nedtPedDestino, *Edt_ItemOrigem, *Edt_ItemDestino;
    platform::ui::SpeedButton *btnPesqPedOrigem, *btnPesqPedDestino, *btnPesqItemOrigem, *btnPesqItemDestino;
    platform::ui::Label *lblClienteOrigem, *lblClienteDestino, *lblItemOrigem, *lblItemDestino;
    platform::ui::SpeedButton *btnOrigemDestino, *btnOrigemDestinoTodos, *btnDestinoOrigem, *btnDestinoOrigemTodos;
    platform::db::Query *Q_Origem, *Q_Destino;
    platform::ui::DataSource *DS_Origem, *DS_Destino;
    platform::ui::DBGrid *DBGridOrigem, *DBGridDestino;
    // The box-list texts: the local one and the one read on the master.
    QString Q_Pedido_Normal, Q_Pedido_DBLink;

    bool executandoDevolucao = false;
    bool executandoCancelamentoNFe = false;
    // After a close in NF-e cancellation mode: no shipped box is left in the origin order.
    bool vFinalizadaTransferencia = false;

    void SetarPedidoOrigemDestino(qint64 AOrigem, qint64 ADestino);
    bool DesfazerTransferenciaPedidoOrigemDestino(qint64 AOrigem, qint64 ADestino);

    void FormCreate(QObject* sender) override;
    void FormShow(QObject* sender) override;
    void FormClose(QObject* sender);
    void nedtPedOrigemExit(QObject* sender);
    void nedtPedDestinoExit(QObject* sender);
    void Edt_ItemOrigemExit(QObject* sender);
    void Edt_ItemDestinoExit(QObject* sender);
    void btnOrigemDestinoClick(QObject* sender);
    void btnOrigemDestinoTodosClick(QObject* sender);
    void btnDestinoOrigemClick(QObject* sender);
    void btnDestinoOrigemTodosClick(QObject* sender);
    void btnPesqPedOrigemClick(QObject* sender);
    void btnPesqPedDestinoClick(QObject* sender);
    void btnPesqItemOrigemClick(QObject* sender);
    void btnPesqItemDestinoClick(QObject* sender);
    void HabilitarBotoesTransferencia();

    const QString& SiteOrigem() const { return link_PedidoOrigem; }
    const QString& SiteDestino() const { return link_PedidoDestino; }

private:
    struct Movimento;
    struct ItemAchado {
        QString site, descricao;
        double item = 0;
    };
    // The order's site (this database first, then the master) with its customer in the label;
    // refused with the message when neither has it.
    QString localizaPedido(const char* sql, long long pedido, platform::ui::Label* cliente, const QString& recusa,
                           velmo::TNumEdit* campo);
    // The item of the field's product code on the order's site; refused with "Item Pedido inexistente!".
    ItemAchado localizaItem(long long pedido, velmo::TNumEdit* campo, const QString& link, const char* sqlLocal,
                            platform::ui::Label* rotulo);
    void TransferirCaixasSelecionadas(const Movimento& m);
    // The boxes given (with the item each goes to) moved in a constant number of statements per site.
    void escreveCaixas(platform::db::TransacaoEntreSites& t, const QString& de, const QString& para, const std::vector<qint64>& caixas,
                       const std::vector<qint64>& itensDestino);
    void abreLista(platform::db::Query& lista, const QString& site, long long pedido, long long produto);
    void reabre(platform::db::Query& lista);
    bool interativo() const { return !executandoDevolucao && !executandoCancelamentoNFe; }
    void pesquisa(velmo::TNumEdit* campo, const char* sql, const std::vector<std::pair<const char*, QVariant>>& parametros,
                  void (TF_ExportacaoProdutosExpedidos::*saida)(QObject*));

    double pedidoOrigemAntigo = 0, pedidoDestinoAntigo = 0;
    double nSeqItemPedidoOrigem = 0, nSeqItemPedidoDestino = 0;
    double nTodos = 0;
    QString link_PedidoOrigem, link_PedidoDestino;
    bool vSimilarComposicao = true;
    bool vDesfazerTransferenciaPedido = false;
    // SIF of the boxes of a list read on the master, from the local entry batches.
    QHash<const platform::db::Query*, QHash<QString, QString>> sifRemoto_;
};

extern platform::ui::GlobalForm<TF_ExportacaoProdutosExpedidos> F_ExportacaoProdutosExpedidos;

}  // namespace invoicing
