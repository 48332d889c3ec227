// The note's other taxes and retentions on "Imp&ostos": the list, its buttons and the checks and
// writes of a line, which is stored with the note's generated tax lines made again in the same
// transaction.
#include "frame/U_NotaEntrada.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "purchase/OutraTributacaoNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.h"

namespace purchase {

using platform::db::DataSet;
using platform::db::Sql;
using namespace platform::ui;

namespace {
// Keeps the note's manual tax lines in step with its header and its generated lines. A button
// handler hands the list to the dialog found here, and the dataset events then fill a new line,
// check it and finish its save. The header is saved before a line is added because the line copies
// the note's key. Each save makes the generated lines again through the post event, and each move
// in the list sets the buttons again for the current line.
TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo* dialogoOutraTributacao() {
    return dynamic_cast<TF_Nota_Entrada_Detalhe_Outra_Tributacao_Novo*>(F_Nota_Entrada_Detalhe_Outra_Tributacao_Novo.get());
}
}  // namespace

// The handlers act only once this has run, so it has to come before the list is first opened, or
// the formats and button states of that opening are missed.
void TF_Nota_Entrada_Detalhe_Novo::ligaEventosOutrosImpostos() {
    Q_Outra_Tributacao->AfterOpen = [](DataSet& d) { Q_Outra_TributacaoAfterOpen(d); };
    Q_Outra_Tributacao->AfterInsert = [this](DataSet& d) { Q_Outra_TributacaoAfterInsert(d); };
    Q_Outra_Tributacao->BeforePost = [this](DataSet& d) { Q_Outra_TributacaoBeforePost(d); };
    Q_Outra_Tributacao->AfterPost = [this](DataSet& d) { Q_Outra_TributacaoAfterPost(d); };
    Q_Outra_Tributacao->AfterScroll = [this](DataSet& d) { Q_Outra_TributacaoAfterScroll(d); };
    b_add_tributacao->OnClick = [this](QObject* s) { b_add_tributacaoClick(s); };
    b_modifica_tributacao->OnClick = [this](QObject* s) { b_modifica_tributacaoClick(s); };
    b_del_tributacao->OnClick = [this](QObject* s) { b_del_tributacaoClick(s); };
}

// Saves the header before the dialog inserts, because Q_Outra_TributacaoAfterInsert copies
// SEQUENCIAL_NOTA_ENTRADA from it into the new line.
void TF_Nota_Entrada_Detalhe_Novo::b_add_tributacaoClick(QObject*) {
    // The disabled state is tested again, so a call that does not come from a mouse click is held
    // to the same rule.
    if (!b_add_tributacao->isEnabled()) return;
    auto* dialogo = dialogoOutraTributacao();
    if (!dialogo) return;
    if (!MainTable->Editing()) MainTable->Edit();
    Grava();
    // Grava may leave the header out of edit mode, so it is put back before the dialog works on
    // the note.
    if (!MainTable->Editing()) MainTable->Edit();
    dialogo->NovoRegistro(Q_Outra_Tributacao);
    // The generated lines the store made again.
    reabreLista(Q_Grid_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_modifica_tributacaoClick(QObject*) {
    if (!b_modifica_tributacao->isEnabled()) return;
    // An empty list has no line to change (the note's state alone may have enabled the button).
    if (!Q_Outra_Tributacao->Active() || Q_Outra_Tributacao->IsEmpty()) return;
    auto* dialogo = dialogoOutraTributacao();
    if (!dialogo) return;
    // A flag shared with the rest of the program, cleared before the dialog opens so that code run
    // by the change sees the note as not generated from XML. Adding and deleting leave it alone.
    velmo::NotaGeradaPorXML = false;
    dialogo->AlteraRegistro(Q_Outra_Tributacao);
    // Posting the line made the note's tax lines again in the database, so the grid that shows
    // them has to be read again.
    reabreLista(Q_Grid_Tributacao);
}

void TF_Nota_Entrada_Detalhe_Novo::b_del_tributacaoClick(QObject*) {
    if (!b_del_tributacao->isEnabled()) return;
    if (!Q_Outra_Tributacao->Active() || Q_Outra_Tributacao->IsEmpty()) return;
    // Looked up on each click rather than kept, since the form lives in a global holder. If it is
    // absent or of another class the cast gives null and nothing is deleted.
    auto* dialogo = dialogoOutraTributacao();
    if (!dialogo) return;
    dialogo->ExcluiRegistro(Q_Outra_Tributacao);
}

// Uses FindField, so a query without one of these columns still opens; the other handlers use
// FieldByName for columns they depend on.
void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterOpen(DataSet& d) {
    for (const char* c : {"BASE_CALCULO", "IMPOSTO_CREDITADO"})
        if (auto* f = d.FindField(QString::fromLatin1(c))) {
            f->DisplayFormat = QStringLiteral("##,###,##0.00");
            f->EditMask.clear();
        }
    // The rate keeps four decimals where the amounts keep two, so 1.65 shows as 1.6500.
    if (auto* f = d.FindField(QStringLiteral("ALIQUOTA"))) {
        f->DisplayFormat = QStringLiteral("##,###,##0.0000");
        f->EditMask.clear();
    }
}

// Gives a new line its key, its note and its defaults before the clerk types. The tax type is not
// filled in here, and Q_Outra_TributacaoBeforePost refuses the line while it is null.
void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterInsert(DataSet& d) {
    d.FieldByName(QStringLiteral("SEQUENCIAL_TRIBUTACAO_ENTRADA")).SetValue(velmo::RetornaSequencia(QStringLiteral("velmo_fis.sq_tributacao_entrada")));
    d.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).SetValue(Campo("SEQUENCIAL_NOTA_ENTRADA").Value());
    d.FieldByName(QStringLiteral("CODIGO_TIPO_TRIBUTACAO")).SetValue(1);
    bool numero = false;
    // Only a text that is wholly a number is taken: "1102" gives 1102, while an empty text or
    // "1.102" fails to convert and leaves the operation code unset.
    const qlonglong cfop = Edit1->currentText().trimmed().toLongLong(&numero);
    if (numero) d.FieldByName(QStringLiteral("CODIGO_NATUREZA_OPERACAO")).SetValue(cfop);
    // A starting value only: Q_Outra_TributacaoBeforePost sets it to 0 when the chosen type is
    // withheld at source.
    d.FieldByName(QStringLiteral("DESTACADO")).SetValue(1);
    d.FieldByName(QStringLiteral("LIBERADO_IMPOSTO_CREDITADO")).SetValue(0);
    // Marks the line as entered by hand. Q_Outra_TributacaoAfterScroll locks the lines whose
    // origin is "A", so this value keeps the new one open to change.
    d.FieldByName(QStringLiteral("ORIGEM")).SetValue(QStringLiteral("M"));
}

// Checks run from the type to the retention code to the base, and the first that fails refuses the
// line. The order matters, because the later checks use flags read from the type's row.
void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoBeforePost(DataSet& d) {
    auto* dialogo = dialogoOutraTributacao();
    // The focus targets belong to the dialog, so they stay null when it is not there and the
    // checks still run.
    QWidget* focoTipo = dialogo ? dialogo->DBEdit4 : nullptr;
    QWidget* focoBase = dialogo ? dialogo->DBEdit1 : nullptr;
    const QVariant tipo = d.FieldByName(QStringLiteral("CODIGO_TIPO_IMPOSTO")).Value();
    // The type against the country the list was opened for, the note's category and freight flag.
    Sql valido(TipoImpostoValidoNota_SQL, {{"codigo_pais", Q_Outra_Tributacao->ParamByName(QStringLiteral("codigo_pais")).value()},
                                           {"tipo", tipo},
                                           {"categoria", Campo("SEQUENCIAL_CATEGORIA_ENTRADA").Value()},
                                           {"frete", Campo("EH_FRETE").AsInteger()}});
    auto& t = valido.Open();
    // The reads below need a row, so Recusa has to leave the method here. A null type is tested on
    // its own and refused whatever the query returned.
    if (tipo.isNull() || t.Eof()) Recusa(QString::fromUtf8("Tipo imposto inválido !"), MsgDlgType::mtError, focoTipo);
    const int retencaoFonte = int(t.FieldByName(QStringLiteral("RETENCAO_FONTE")).AsInteger());
    const int incluirDirf = int(t.FieldByName(QStringLiteral("INCLUIR_DIRF")).AsInteger());
    const bool cumulativa = t.FieldByName(QStringLiteral("BASE_CALCULO_CUMULATIVA")).AsInteger() != 0;
    if (retencaoFonte == 1) d.FieldByName(QStringLiteral("DESTACADO")).SetValue(0);
    // Holds the field and not a copy of its value, so each test below sees what the line has at
    // that moment.
    const auto& codigo = d.FieldByName(QStringLiteral("CODIGO_RETENCAO"));
    // A type that needs a retention code asks for it whether or not its panel was shown.
    const bool painel = dialogo && !dialogo->PanelCodigoRetencao->isHidden();
    if ((painel || incluirDirf == 1) && codigo.IsNull())
        Recusa(QString::fromUtf8("Atenção! É obrigatório informar o Código de Retenção. Por favor verifique."));
    if (codigo.IsNull()) {
        // The retention type is derived from the code, so without a code the earlier one must not
        // stay on the line.
        d.FieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF")).Clear();
    } else {
        // The pair is looked up, not the code alone: a code that exists but is not allowed for
        // this tax type finds no row and is refused.
        Sql retencao(RetencaoPermitida_SQL, {{"codigo", codigo.Value()}, {"tipo", tipo}});
        auto& r = retencao.Open();
        if (r.Eof())
            Recusa(QString::fromUtf8("Atenção! Este tipo de retenção não é permitido para este imposto! Verifique o cadastro de Tipo Imposto!"));
        d.FieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF")).SetValue(r.FieldByName(QStringLiteral("ID_TIPO_RETENCAO_IRRF")).Value());
    }
    // A type with a cumulative base may go beyond this one note, so the limit by the note's total
    // does not apply to it.
    if (!cumulativa) {
        // Both sides are rounded to cents before they are compared, so a base of 100.004 against a
        // total of 100.00 passes as equal, while 100.01 is refused.
        const rtl::Decimal base = d.FieldByName(QStringLiteral("BASE_CALCULO")).AsDecimal().roundHalfEven(2);
        const rtl::Decimal total = Campo("VALOR_TOTAL").AsDecimal().roundHalfEven(2);
        if (base > total)
            Recusa(QString::fromUtf8("ATENÇÃO: a base de cálculo informada (") + rtl::FormatFloat(QStringLiteral("#.00########"), base) +
                       QString::fromUtf8(") está maior que o total da nota (") + rtl::FormatFloat(QStringLiteral("#.00########"), total) +
                       QStringLiteral(")"),
                   MsgDlgType::mtWarning, focoBase);
    }
}

void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterPost(DataSet&) {
    const QVariant inicio = velmo::RetornaConfig(QStringLiteral("Data_Sistema_Custo_NE"));
    // With a start of 1 June, an entry date of 31 May locks the date field, and 1 June at the same
    // time does not. If either date is missing the field is left as it is.
    const QVariant entrada = Campo("DATA_ENTRADA").Value();
    // Only locked here: a date the note's items or payables locked stays locked.
    if (!inicio.isNull() && !entrada.isNull() && inicio.toDateTime() > entrada.toDateTime()) DBDateEdit1->setEnabled(false);
    // Inside the line's save: a failed generation leaves the line unsaved and the note's lines as they were.
    platform::db::NaTransacaoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        Sql(GeraTributacaoItem_SQL, {{"sequencial_nota", Campo("SEQUENCIAL_NOTA_ENTRADA").Value()}}).Exec();
    });
}

// Runs on every move in the list, so the buttons follow the current line and not only the state of
// the note.
void TF_Nota_Entrada_Detalhe_Novo::Q_Outra_TributacaoAfterScroll(DataSet& d) {
    // An empty list has no line to change or delete.
    const bool linha = d.Active() && !d.IsEmpty();
    // Any origin other than "A" counts as manual, an empty one included. The list is tested first,
    // so the field is not read when there is no line.
    const bool manual = linha && d.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("A");
    const QString situacao = Campo("SITUACAO").AsString();
    // Changing depends on the origin alone, while deleting also depends on the note's status: a
    // manual line on a note in status "F" can be opened but not deleted.
    b_modifica_tributacao->setEnabled(manual);
    // A list the screen made read-only (rights, the approval lock) keeps its lines.
    b_del_tributacao->setEnabled(manual && situacao != QLatin1String("C") && situacao != QLatin1String("F") && b_add_tributacao->isEnabled());
}

}  // namespace purchase
