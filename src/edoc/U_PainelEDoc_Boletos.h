#pragma once
// The online slips of both e-document panels, one rule for the two: the slip datasets of the tab
// shown (the exit notes of the listed loads on the load tab, the titles of the current NF-e on the
// NF-e tab), the remittance type of the first title's account, the bank numbers taken before the
// registration, the registration at the slip service and the first slip's PDF. The slip service
// itself is the slips module's, handed over at start-up (PassosAposEnvio).
#include <QObject>
#include <QString>

namespace platform::db {
class DataSet;
class Query;
}  // namespace platform::db
namespace platform::ui {
class TabSheet;
}

namespace edoc {

class TPainelEDoc;

class BoletosPainel : public QObject {
public:
    // The panel's load tab and list and its NF-e list (shown on the panel's TabSheetNFe); the
    // datasets are children of `dono`.
    BoletosPainel(QObject* dono, TPainelEDoc& painel, platform::ui::TabSheet* abaRomaneio, platform::db::Query* romaneio,
                  platform::db::Query* nfe);

    // The titles put on slips (the slip query, whose design text FSQLPlugBoleto is put back before
    // each opening), the exit notes of the listed loads, the titles of the current NF-e, the
    // titles whose PDF is asked for and the slip's observation text.
    platform::db::Query *Q_ParametrosPlugBoleto, *Q_NotasPlugBoleto, *Q_NotaSaidaPlugBoleto, *Q_SolicitaPlugBoleto, *Q_Obs_Bancos;
    QString FSQLPlugBoleto;
    // The design text as the slips module has it, read on first use so that the order of the
    // start-up registrations does not matter; empty without that module (no online slips).
    const QString& sqlPlugBoleto();

    // The before-open handlers: the selection keys, blocks, order and parameters of each.
    void Visi(platform::db::DataSet& ds);
    void Q_NotasPlugBoletoBeforeOpen(platform::db::DataSet& ds);
    void Q_NotaSaidaPlugBoletoBeforeOpen(platform::db::DataSet& ds);
    void Q_SolicitaPlugBoletoBeforeOpen(platform::db::DataSet& ds);
    void Q_Obs_BancosBeforeOpen(platform::db::DataSet& ds);
    // The note or title list of the tab shown reopened; the slip query reopened on its design
    // text; the five datasets closed.
    void reabrirListaBoletos();
    void restaurarConsultaBoletos();
    void fecharConsultasBoletos();
    // "PG" for an account of the slip service, else the account's remittance type, or "SM".
    QString retornarTipoRemessaBoleto();
    // Registers the slips of the tab shown at the slip service and opens the first PDF; what the
    // service refuses is a red line of the log. Empties keys 9, 10, 12 and 13 and closes the
    // datasets however it ends.
    void incluirBoletosPlugBoleto();
    void imprimirBoletosPlugBoleto();
    // The title's bank number, taken under a savepoint: a refusal is a red line, never raised.
    QString gerarNossoNumero(long long sequencialTitulo);

private:
    TPainelEDoc& painel_;
    platform::ui::TabSheet* abaRomaneio_;
    platform::db::Query *romaneio_, *nfe_;
};

// Whether the company makes slips for its return notes (DEVOLUCAO_ENTRADA_BOLETO, none as 0).
bool devolucaoEntradaBoleto(long long codigoEmpresa);

}  // namespace edoc
