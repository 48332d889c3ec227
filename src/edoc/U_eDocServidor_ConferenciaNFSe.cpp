// The service notes' conference report of the document-server panel: the notes under key 5 laid
// out as the NF-e conference, its bills and items re-read for each note, the company logo loaded
// once per panel.
#include <QObject>

#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDocServidor_Acoes.h"
#include "frame/U_NFe_Conferencia.h"
#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/db/DataSet.h"
#include "platform/print/Report.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"

namespace edoc {

using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::Relatorio;
using platform::print::TipoBanda;

namespace {

// Lives with the panel, so the logo's tag outlasts a single preview.
class RelatorioNFSeServidor : public QObject {
public:
    explicit RelatorioNFSeServidor(TF_eDoc& painel) : QObject(&painel) {
        setObjectName(QStringLiteral("RelatorioNFSe"));
        RelatorioNFSe.setObjectName(QStringLiteral("RelatorioNFSe"));
        velmo::MontaRelatorioConferencia(RelatorioNFSe, DanfeConferenciaNFSe, {});
        // The bands and the logo under this report's own names.
        if (BandaRelatorio* g = RelatorioNFSe.banda(QStringLiteral("ppGroupHeaderBand2"))) g->nome = QStringLiteral("ppGroupHeaderBand9");
        if (BandaRelatorio* d = RelatorioNFSe.banda(QStringLiteral("ppDetailBand2"))) d->nome = QStringLiteral("ppDetailBand19");
        BandaRelatorio* cab = RelatorioNFSe.banda(TipoBanda::CabecalhoPagina);
        if (ElementoRelatorio* logo = cab->elemento(QStringLiteral("ppImage2"))) {
            logo->nome = QStringLiteral("ppImage5");
            logo->visivel = true;
        }
        // This report carries no title labels.
        for (int i = 1; i <= 3; ++i)
            if (ElementoRelatorio* t = cab->elemento(QStringLiteral("lblTitulo%1").arg(i))) t->visivel = false;
        RelatorioNFSe.BeforePrint = [this, reabre = RelatorioNFSe.BeforePrint](Relatorio& r) {
            if (reabre) reabre(r);
            RelatorioNFSeBeforePrint();
        };
    }

    void RelatorioNFSeBeforePrint() {
        ElementoRelatorio* logo = RelatorioNFSe.banda(TipoBanda::CabecalhoPagina)->elemento(QStringLiteral("ppImage5"));
        if (!logo || !logo->visivel || tagLogo_ != 0) return;
        tagLogo_ = 1;
        try {
            logo->imagem = velmo::RetornaLogotipo();
        } catch (...) {
            // Without a logo the report prints without one.
        }
    }

    velmo::DadosConferencia DanfeConferenciaNFSe{5, true};
    platform::db::Query& Q_DanfeConferenciaNFSe = DanfeConferenciaNFSe.notas;
    Relatorio RelatorioNFSe;

private:
    int tagLogo_ = 0;
};

RelatorioNFSeServidor& relatorioNFSeCn(TF_eDoc& p) {
    if (auto* r = p.findChild<RelatorioNFSeServidor*>(QStringLiteral("RelatorioNFSe"), Qt::FindDirectChildrenOnly)) return *r;
    return *new RelatorioNFSeServidor(p);
}

void conferenciaNFSeCn(TF_eDoc& p) {
    RelatorioNFSeServidor& r = relatorioNFSeCn(p);
    platform::db::Query& conferencia = r.Q_DanfeConferenciaNFSe;
    conferencia.Close();
    conferencia.Open();
    if (conferencia.IsEmpty()) return;
    // The last note of the selection decides, as for the NF-e.
    platform::db::Query& selecao = *p.Q_NFeSelecionada;
    if (selecao.Active() && !selecao.IsEmpty()) {
        selecao.Last();
        if (selecao.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("C") &&
            selecao.FieldByName(QStringLiteral("NFE_TARJA_CANCELADA")).AsInteger() == 0)
            platform::ui::Recusa(QStringLiteral("ATENÇÃO! Somente é permitido visualizar uma nota que não esteja cancelada!"));
    }
    p.habilitarBotoes(false, false);
    rtl::ScopeExit volta{[&p] { p.habilitarBotoes(true, false); }};
    auto* preview = platform::ui::Form::Create<velmo::TF_Preview>(nullptr);
    rtl::ScopeExit libera{[preview] { preview->Free(); }};
    r.RelatorioNFSe.Dispositivo = QStringLiteral("Screen");
    preview->Execute(r.RelatorioNFSe);
}

}  // namespace

void RegistraConferenciaNFSe() { GanchosAcoes().ConferenciaNFSe = [](TF_eDoc& p) { conferenciaNFSeCn(p); }; }

}  // namespace edoc
