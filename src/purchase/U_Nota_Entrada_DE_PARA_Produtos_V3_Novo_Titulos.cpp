// The third-generation import screen's payable titles: a CT-e's rebuilt at every category
// accepted (the carrier's instalment rules, else the document's invoice and duplicates), the
// advance titles kept through it, and the clerk's own titles.
#include <QApplication>
#include <QPalette>

#include "frame/NumEdit.h"
#include "frame/Rotinas.h"
#include "frame/U_NotaEntrada.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Pergunta.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"

namespace purchase {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::Field;
using platform::db::Query;
using platform::db::Sql;
using rtl::Decimal;

namespace {

Field& Campo(DataSet& d, const char* nome) { return d.FieldByName(QString::fromLatin1(nome)); }

bool ehCTe() { return EspecieDocumentoXML == QLatin1String("CTe"); }

}  // namespace

// The new AfterOpen calls the one already set before adding its own work, so earlier wiring of the
// table survives. The supplier handler is put on the field there, at each opening, rather than
// once.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ligaTitulos() {
    auto& t = *RxMTitulos;
    auto antes = t.AfterOpen;
    t.AfterOpen = [this, antes](DataSet& d) {
        if (antes) antes(d);
        Campo(d, "Fornecedor").OnChange = [this](Field& f) { RxMTitulosfornecedorChange(f); };
    };
    // Which titles the clerk added: those a new accept of the category would drop.
    t.Close();
    // The field is added while the table is closed; the Open after it runs the AfterOpen set
    // above, so the supplier handler is in place before a title is entered.
    t.AddFieldDef(QStringLiteral("Manual"), platform::db::FieldType::Integer);
    t.Open();
    t.OnNewRecord = [this](DataSet& d) { RxMTitulosNewRecord(d); };
    t.BeforePost = [this](DataSet& d) { RxMTitulosCalcFields(d); };
    sbInserirTitulo->OnClick = [this](QObject* s) { sbInserirTituloClick(s); };
    sbExcluirTitulo->OnClick = [this](QObject* s) { sbExcluirTituloClick(s); };
    auto& g = *cxGridTitulos;
    g.OnInitEdit = [this](const Grid&, int registro, int) { return cxGrid2DBTableView1InitEdit(registro); };
    g.OnCellStyle = [this](Grid&, const GridCell& c) { return cxGrid2DBTableView1CustomDrawCell(c); };
}

// Reads the given record directly instead of moving the table to it, so the grid can ask while
// painting or opening an editor. A negative record or a table without the field counts as no
// advance.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::adiantamento(int registro) const {
    auto& t = *RxMTitulos;
    const Field* f = t.FindField(QStringLiteral("Adiantamento"));
    return f && registro >= 0 && f->ValueOf(t.RecordRaw(registro, f->Index())).toInt() == 1;
}

// Works in a fixed order: open the carrier's rules, add up what is there, ask, delete, then build
// again from the rules or the document. Up to the question the titles are only read, so a "no"
// leaves them untouched.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraTitulosAutomaticos() {
    if (!ehCTe()) return;
    Query& q = abreRegrasTransportadora();
    auto& t = *RxMTitulos;
    if (t.Editing()) t.Cancel();
    Decimal adiantamentos;
    bool manuais = false;
    {
        platform::db::ControlsOff quieto(t, platform::db::ControlsOff::KeepRecord);
        for (t.First(); !t.Eof(); t.Next()) {
            // An advance is tested first, so it never raises the question below, which is also
            // skipped while an XML import is running.
            if (Campo(t, "Adiantamento").AsInteger() == 1) adiantamentos += Campo(t, "Valor").AsDecimal();
            else if (Campo(t, "Manual").AsInteger() == 1) manuais = true;
        }
    }
    // The clerk's own titles are not thrown away unasked; kept, the titles stay as they were.
    if (manuais && !velmo::ImportacaoXMLEmAndamento &&
        !Confirma(QString::fromUtf8("Os títulos incluídos manualmente serão excluídos e os títulos do CT-e gerados novamente. Deseja "
                                    "continuar?")))
        return;
    titulosSomenteLeitura(false);
    platform::db::ControlsOff quieto(t);
    // The advance titles the clerk took stay linked; the rest is made again.
    for (t.First(); !t.Eof();) {
        // Delete brings the following row under the cursor, so only a kept row calls Next;
        // stepping after a delete would skip a title.
        if (Campo(t, "Adiantamento").AsInteger() == 1) t.Next();
        else t.Delete();
    }
    // While this is set, the supplier handler takes the name from the shared lookup. The scope
    // exit resets it on each way out, exceptions included, and cancels a row left half filled.
    carregandoTitulos_ = true;
    rtl::ScopeExit desfaz([this] {
        carregandoTitulos_ = false;
        fornecedorLido_.reset();
        if (RxMTitulos->Editing()) RxMTitulos->Cancel();
    });
    // With a total of 500, advances of 500 or more end here and 499.99 goes on. A total of zero,
    // or no advances, goes on as well.
    const Decimal total = ValorXML(ValorTotal);
    // A document the advances pay in full has no title of its own.
    if (adiantamentos != Decimal() && total != Decimal() && !(adiantamentos < total)) return;
    // Without a rule row, or with its switch not 1, the titles come from the document itself.
    // Otherwise a total of 1000 with advances of 300 gives the rules 700 to share.
    if (q.Eof() || q.FieldByName(QStringLiteral("GERA_TITULO_FRETE_AUTO")).AsInteger() != 1) {
        ContadorTitulos = 0;
        titulosDoDocumentoCTe(adiantamentos);
        return;
    }
    // The carrier's rules share what the advances leave.
    titulosDoPlanoCTe(q, total - adiantamentos);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbInserirTituloClick(QObject*) {
    if (!ehCTe() || titulosPlano_) return;
    auto& t = *RxMTitulos;
    if (t.Editing()) t.Post();
    t.Append();
    Campo(t, "Valor").SetValue(0);
    Campo(t, "NumeroDuplicata").SetValue(QStringLiteral("0"));
    Campo(t, "DataVencimento").SetValue(DataEmissao);
    // Setting the supplier fires its change handler, which looks the name up; the line after it
    // then puts the sender's name shown on the screen, so their order decides which name stays.
    Campo(t, "Fornecedor").SetValue(codFornec);
    Campo(t, "RazaoSocial").SetValue(L_Remetente->text());
    Campo(t, "Manual").SetValue(1);
    t.Post();
    auto& g = *cxGridTitulos;
    g.setFocus();
    g.FocusViewRow(g.ViewRowCount() - 1);
    g.SetSelectedColumn(g.ColumnIndex(QStringLiteral("Fornecedor")));
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::sbExcluirTituloClick(QObject*) {
    if (!ehCTe() || titulosPlano_) return;
    auto& t = *RxMTitulos;
    if (t.Editing()) t.Cancel();
    if (!t.IsEmpty()) t.Delete();
}

// A null supplier leaves the name as it was. Outside a loading each change queries the supplier,
// and an unknown code raises before the name is written.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosfornecedorChange(Field& f) {
    if (f.IsNull()) return;
    // The loading's titles are all of one supplier: read once for them.
    if (carregandoTitulos_) {
        Campo(*f.Owner(), "RazaoSocial").SetValue(razaoSocialFornecedorTitulo(f.AsInteger()));
        return;
    }
    Sql consulta(Q_RazaoSocialFornecedor_SQL, {{"CODIGO_FORNECEDOR", f.AsInteger()}});
    Query& q = consulta.Open();
    if (q.Eof()) throw rtl::Exception(QString::fromUtf8("Fornecedor não existe!"));
    Campo(*f.Owner(), "RazaoSocial").SetValue(q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString());
}

// Starts each row as an ordinary title. A caller that adds an advance has to set the flag after
// Append, since this runs first.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosNewRecord(DataSet& d) {
    Campo(d, "Adiantamento").SetValue(0);
    Campo(d, "Sequencial").SetValue(0);
}

// Runs before each post, so the description follows the flag even when the flag changed after the
// row was added.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMTitulosCalcFields(DataSet& d) {
    Campo(d, "AdiantamentoDescricao").SetValue(Campo(d, "Adiantamento").AsInteger() == 1 ? QStringLiteral("Adiantamento") : QString());
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1InitEdit(int registro) { return !adiantamento(registro); }

GridCellStyle TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::cxGrid2DBTableView1CustomDrawCell(const GridCell& celula) {
    GridCellStyle st;
    const QPalette paleta = QApplication::palette();
    st.Text = paleta.color(QPalette::WindowText);
    if (celula.Selected) {
        st.Text = QColor(Qt::black);
        st.Background = paleta.color(QPalette::Window);
    }
    // Comes after the selection's colours on purpose: a selected advance keeps its blue text on
    // the selection's background.
    if (adiantamento(celula.Record)) st.Text = QColor(Qt::blue);
    return st;
}

}  // namespace purchase
