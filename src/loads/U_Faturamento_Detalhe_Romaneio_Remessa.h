#pragma once
// The load detail's remittance by order and account (the buyer's sale-note keys referred in the
// orders' remittance notes), its national sanitary certificates, its lot-formation tab and its
// pallet control. The detail creates one and calls it from its show, its page change, its save
// and after the load is closed or reopened.
#include <QColor>
#include <QObject>
#include <QVariant>

#include <functional>

#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DataControls.h"
#include "platform/ui/Grid.h"

namespace loads {

class TF_Faturamento_Detalhe_Romaneio;

// A colour with its luminance (hue, luminance, saturation) set to `percentual` (clamped to 0..100).
QColor AjustaLuminosidade(const QColor& cor, int percentual);

class RemessasRomaneio : public QObject {
    Q_OBJECT
public:
    // Builds the remittance, certificate and lot-formation tabs into the screen's pages.
    explicit RemessasRomaneio(TF_Faturamento_Detalhe_Romaneio& tela);

    // ---- remittance by order and account ----
    platform::db::Query* Q_NotaVendaAdquirente;
    platform::db::UpdateSql UpNotaVendaAdquirente;
    platform::ui::DataSource* DS_NotaVendaAdquirente;
    platform::ui::Grid* view_NotaVendaAdquirente;
    platform::ui::SpeedButton* b_FecharRemessa;
    void b_FecharRemessaClick(QObject* sender);
    void AtualizaBotaoFecharRemessa();
    int ContaChavesNaoInformadas();
    // The key as the edit keeps it: the mask's separators out, trimmed; null without any digit.
    static QVariant ChaveDigitada(const QString& texto);
    // The issuer of the key (positions 7-20) is the order's customer (CNPJ/CPF in digits), or blank.
    static bool ValidaCNPJChaveNotaVenda(const QString& chave, const QString& cnpjCliente);

    // ---- certificates ----
    platform::db::Query* Q_Certificado;
    platform::db::UpdateSql UpdateSQLCertificado;
    platform::ui::DataSource* DS_Certificado;
    platform::ui::DBGrid* DBGrid2;
    platform::ui::SpeedButton *btn_Adiciona, *btn_excluir;
    void btn_AdicionaClick(QObject* sender);
    void btn_excluirClick(QObject* sender);
    void DBGrid2ColExit(QObject* sender);

    // ---- lot formation ----
    platform::db::Query* Q_ItemPedidoExportacao;
    platform::db::UpdateSql upd_ItemPedidoExportacao;
    platform::ui::DataSource* DS_ItemPedidoExportacao;
    platform::ui::Grid* grdRemessaFormacao;
    platform::ui::SpeedButton *btnInserirRemessaFormacaoLote, *btnExcluirRemessaFormacaoLote;
    void AtualizaRemessaFormacaoLote();
    void btnInserirRemessaFormacaoLoteClick(QObject* sender);
    void btnExcluirRemessaFormacaoLoteClick(QObject* sender);

    // ---- pallets ----
    void btnControlePalletClick(QObject* sender);
    void prc_atualizaQtde(QObject* sender, int qtde);

    // ---- the screen's calls ----
    // At show: certificates (when the screen shows their tab), lot formation, remittance.
    void AoExibir(bool certificados);
    // The remittance tab became the active one.
    void AoEntrarRemessaContaOrdem();
    // Before the load is saved: an empty certificate row goes, a pending one and a typed key are posted.
    void AntesDeGravar();

private:
    TF_Faturamento_Detalhe_Romaneio& t_;
    double romaneio() const;
    bool remessaFechada() const;
    void preencheLinhas();
    void abreRemessa();
    void reabreExportacao();
    void Q_NotaVendaAdquirenteBeforePost(platform::db::DataSet& d);
    void Q_NotaVendaAdquirenteAfterPost(platform::db::DataSet& d);
    void Q_CertificadoAfterInsert(platform::db::DataSet& d);
    void Q_CertificadoBeforePost(platform::db::DataSet& d);
    void Q_CertificadoAfterPost(platform::db::DataSet& d);
    // Applies a dataset's cached change and commits it in a transaction of its own.
    static void gravaCache(platform::db::DataSet& d);
    void fecha();
    void desfaz();
    // Runs `porLinha` on every remittance row and `sqlRomaneio` on the load, then gives the
    // billing screen's row the closing's date and user (null: undone), all in one transaction.
    void gravaRemessa(const std::function<void(platform::db::DataSet&)>& porLinha, const char* sqlRomaneio, const QVariant& data,
                      const QVariant& usuario);
};

}  // namespace loads
