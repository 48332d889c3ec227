// The single-phase fuel ICMS of a purchase item: which of its edits are open by the CST's code,
// and the ad rem rates the item takes from the product's ICMS group or from the fuel table.
#include <QAbstractButton>
#include <QApplication>

#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/ui/Controls.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo_Codigos_SQL.h"

namespace purchase::item {

using namespace platform::ui;
using rtl::Decimal;

namespace {

// Open edits in the window colour, closed ones in the menu colour (the rate edit in button face).
void abre(QWidget* w, bool sim, bool taxa = false) {
    // Controls are looked up by name, so a name that finds nothing arrives as null and is skipped.
    if (!w) return;
    w->setEnabled(sim);
    // Check boxes and other buttons stop here: they are enabled or disabled but keep their own
    // colours.
    if (qobject_cast<QAbstractButton*>(w)) return;
    SetColor(w, sim ? clWindow() : (taxa ? clBtnFace() : clMenu()));
    SetFontColor(w, QApplication::palette().color(QPalette::WindowText));
}

// An amount the clerk may type only while its release box is ticked: light yellow then.
void liberavel(QWidget* w, bool liberado, bool amarelo) {
    if (!w) return;
    w->setEnabled(liberado);
    if (amarelo) {
        SetColor(w, liberado ? QColor(255, 255, 174) : clMenu());
        SetFontColor(w, liberado ? QColor(Qt::black) : QColor(Qt::gray));
    } else {
        SetColor(w, liberado ? clWindow() : clMenu());
    }
}

}  // namespace

// The row's CST decides whether the item is single-phase at all; codigo then only chooses among
// the single-phase layouts. The automatic tax setting closes many of the rate edits that manual
// entry would open.
void TF_Nota_Entrada_Detalhe_Item_Novo::HabilitaCamposMonofasicos(const QString& codigo) {
    const bool manual = !vImpostoEntradaAutomatico;
    auto w = [this](const char* nome) { return controle(nome); };
    auto caixa = [this](const char* nome) { return marcado(nome); };
    const std::initializer_list<const char*> retencao = {"Edt_PercentualDestino", "BEdt_adRemICMSReten", "DBEditMotRedAdRem"};
    if (!velmo::CSTMonofasica(Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed())) {
        // Outside single-phase the ordinary edits are opened and the single-phase ones closed,
        // which also undoes the layout of an earlier CST. DBEdit4 is the exception, as it opens
        // only for manual entry.
        abre(w("DBEdit4"), manual, true);
        abre(w("DBEdit43"), true);
        for (const char* e : {"Edt_AliquotaDesoneracao", "Edt_ValorDesoneracao"}) abre(w(e), true);
        if (auto* r = w("DBEdit16")) abre(w("chkLiberadaValorDesoneracao"), r->isEnabled());
        for (const char* e : {"BEdt_qBCMonoReten", "Edt_vICMSMonoReten", "Edt_qBCMonoRet", "Edt_adRemICMSRet", "Edt_vICMSMonoRet"})
            abre(w(e), false);
        for (const char* e : retencao) abre(w(e), false);
        return;
    }
    // The conversion drops leading zeros, so "02" and "2" both select 2. A code outside the four
    // listed leaves the controls as they are.
    const int c = codigo.toInt();
    if (c != 2 && c != 15 && c != 53 && c != 61) return;
    abre(w("chkLiberadaBaseICMS"), c != 61);
    if (c == 61) {
        if (!manual) abre(w("DBEdit4"), false, true);
        abre(w("DBEdit43"), false);
    }
    // On a bulletin note DBEdit16 stays closed even for code 15 with manual entry.
    const bool boletim = NotaDetalhe() && NotaDetalhe()->solicita_boletim_ocorrencia == 1;
    abre(w("DBEdit16"), c == 15 && manual && !boletim);
    abre(w("edtIcmsDiferido"), c == 53 && manual);
    for (const char* e : {"Edt_AliquotaDesoneracao", "Edt_ValorDesoneracao", "Edt_ValorIcmsDestacadoNfe"}) abre(w(e), false);
    // The desoneration's release follows the edit the table ties it to.
    abre(w("chkLiberadaValorDesoneracao"), c == 53 && w("DBEdit16") && w("DBEdit16")->isEnabled());
    for (const char* e : {"CkB_Libera_qBCMonoReten", "CkB_LiberavICMSMonoReten"}) abre(w(e), c == 15);
    for (const char* e : {"CkB_LiberaqBCMonoRet", "CkB_LiberavICMSMonoRet"}) abre(w(e), c == 61);
    const bool dois = c == 2;
    // Under 15 the two retention amounts open in yellow when their release box is ticked, and
    // under 61 the other two do. Code 2 keeps all four closed whatever the boxes say.
    liberavel(w("BEdt_qBCMonoReten"), !dois && caixa("CkB_Libera_qBCMonoReten"), c == 15);
    liberavel(w("Edt_vICMSMonoReten"), !dois && caixa("CkB_LiberavICMSMonoReten"), c == 15);
    liberavel(w("Edt_qBCMonoRet"), !dois && caixa("CkB_LiberaqBCMonoRet"), c == 61);
    liberavel(w("Edt_vICMSMonoRet"), !dois && caixa("CkB_LiberavICMSMonoRet"), c == 61);
    for (const char* e : retencao) abre(w(e), c == 15 && manual);
    abre(w("Edt_adRemICMSRet"), c == 61 && manual);
}

// Gathers the rates first, then sets up the page, and writes to the row last. The page is
// therefore configured even when the table is not being edited, while the columns change only in
// edit mode.
void TF_Nota_Entrada_Detalhe_Item_Novo::CarregaTributacaoMonofasica() {
    if (!MainTable) return;
    auto* nota = NotaDetalhe();
    auto* cab = NotaCabecalho();
    auto cabecalho = [cab](const char* c) -> QVariant {
        auto* f = cab ? cab->Q_Nota_Entrada->FindField(QString::fromLatin1(c)) : nullptr;
        return f ? f->Value() : QVariant();
    };
    const QString cst = Campo("CODIGO_SITUACAO_TRIBUTARIA").AsString().trimmed();
    const QString material = Campo("CODIGO_MATERIAL").AsString().trimmed();
    // These starting values stand when the group query finds no row: zero rates and the motive 9.
    Decimal aliquota, adRemRetencao, adRem, reducao, diferido, destino, mistura;
    int motivo = 9;
    if (nota && nota->solicita_boletim_ocorrencia == 1) {
        // On a bulletin note the rates come from the ICMS group, searched by material, the
        // client's region and the CST. ALIQUOTA serves both as the rate and as the retention rate.
        const QVariant regiao = velmo::RetornaRegiaoCliente(cabecalho("CODIGO_CLIENTE").toLongLong());
        platform::db::Sql leitura(Q_GrupoIcmsMonofasico_SQL, {{"MATERIAL", material}, {"DESTINO", regiao}, {"CST", cst}});
        auto& g = leitura.Open();
        if (!g.IsEmpty()) {
            auto d = [&g](const char* c) { return g.FieldByName(QString::fromLatin1(c)).AsDecimal(); };
            adRemRetencao = d("ALIQUOTA");
            adRem = d("ADREMICMSRET");
            reducao = d("REDUCAO");
            motivo = int(g.FieldByName(QStringLiteral("MOTREDADREM")).AsInteger());
            diferido = d("ICMS_DIFERIDO");
            aliquota = d("ALIQUOTA");
            destino = d("ALIQUOTA_DESTINO");
            mistura = d("INDICE_MISTURA");
        }
    } else {
        // Other notes take the rate and the blend index from the fuel table for the entry date,
        // and keep the row's own reduction, deferral and destination.
        velmo::RetornaAdRemCombustivel(v_aliquota_adrem_icms, v_indice_mistura, material, cabecalho("DATA_ENTRADA").toDateTime().date());
        aliquota = v_aliquota_adrem_icms;
        mistura = v_indice_mistura;
        reducao = decimal("REDUCAO_ICMS");
        diferido = decimal("ICMS_DIFERIDO");
        // With automatic taxes the row's retained rate is kept; with manual entry the fuel table's
        // rate replaces it.
        adRem = vImpostoEntradaAutomatico ? decimal("ADREMICMSRET") : v_aliquota_adrem_icms;
        adRemRetencao = decimal("ADREMICMSRETEN");
        motivo = Campo("MOTREDADREM").IsNull() ? 9 : int(Campo("MOTREDADREM").AsInteger());
        destino = decimal("PERCENTUAL_DESTINO");
    }
    ConfiguraTributacaoMonofasica(ProdutoMonofasico());
    if (!MainTable->Editing()) return;
    auto zera = [this](std::initializer_list<const char*> colunas) {
        for (const char* c : colunas) poeDecimal(c, Decimal());
    };
    // The last two digits select the rule, so a three-digit CST ending in 02 is treated like 02.
    // That case takes the full rate, a CST outside single-phase gets 0, and both lose the amounts
    // left by an earlier CST.
    if (!velmo::CSTMonofasica(cst) || cst.right(2) == QLatin1String("02")) {
        poeDecimal("ICMS", velmo::CSTMonofasica(cst) ? aliquota : Decimal());
        zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF",
              "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"});
        poe("MOTREDADREM", 9);
        return;
    }
    const QString sufixo = cst.right(2);
    if (sufixo == QLatin1String("15")) {
        // The reduction is a percentage taken off the rate: 1.3721 with a reduction of 10 gives
        // 1.3721 - 0.13721 = 1.23489, stored as 1.2349. The division keeps 10 places so that the
        // rounding to 4 happens once, at the end.
        poeDecimal("ICMS", Redonda(aliquota - (aliquota * reducao).divide(Decimal(100), 10), 4));
        poeDecimal("ADREMICMSRETEN", Redonda(adRemRetencao, 4));
        poeDecimal("REDUCAO_ICMS", reducao);
        poe("MOTREDADREM", motivo);
        poeDecimal("PERCENTUAL_INDICE_MISTURA", mistura);
        poeDecimal("PERCENTUAL_DESTINO", destino);
        zera({"QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF"});
    } else if (sufixo == QLatin1String("53")) {
        // Unlike under 15, the rate is stored whole, and the reduction and deferral go into their
        // own columns.
        poeDecimal("ICMS", aliquota);
        poeDecimal("REDUCAO_ICMS", reducao);
        poeDecimal("ICMS_DIFERIDO", diferido);
        poe("MOTREDADREM", 9);
        zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "QBCMONORET", "ADREMICMSRET", "VICMSMONORET", "VICMSMONOOP", "VICMSMONODIF",
              "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"});
    } else if (sufixo == QLatin1String("61")) {
        // Here the tax was retained earlier, so the item's own rate is 0 and the ad rem rate goes
        // to ADREMICMSRET. QBCMONORET and VICMSMONORET are not among the zeroed columns, so their
        // amounts stay.
        poeDecimal("ICMS", Decimal());
        poeDecimal("ADREMICMSRET", adRem);
        poe("MOTREDADREM", 9);
        zera({"QBCMONORETEN", "ADREMICMSRETEN", "VICMSMONORETEN", "VICMSMONOOP", "VICMSMONODIF", "PERCENTUAL_INDICE_MISTURA", "PERCENTUAL_DESTINO"});
    }
}

}  // namespace purchase::item
