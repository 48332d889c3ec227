/*
 * Edits one row of a freight note's list of carried notes, turning a supplier and a typed note
 * number into the key of a stored note. The supplier comes first: its code fetches the name and
 * enables the note search, which is limited to that supplier and to the company of the freight
 * note. Both save buttons resolve the number before the base class does its part. The row is
 * reached through MainTable, while the company is read from the note screen passed to the
 * constructor.
 */
#include "purchase/U_Nota_Entrada_Frete_Novo.h"

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Sql.h"
#include "platform/ui/Dialogs.h"
#include "purchase/FreteNotaEntrada_SQL.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"

namespace purchase {

using namespace platform::ui;
using platform::db::Sql;

// The note screen is kept as a plain pointer and not owned. b_NotaClick and ObtemSequencialNota
// dereference it without a test, so it must be non-null and outlive this form.
TF_Nota_Entrada_Frete_Novo::TF_Nota_Entrada_Frete_Novo(Form* owner, TF_Nota_Entrada_Detalhe_Novo* nota)
    : TF_DetailGrid2(owner), nota_(nota) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Frete_Novo"));
    setWindowTitle(QStringLiteral("Rateio de Frete"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    // No dataset is attached here. DBEdit1Exit and ObtemSequencialNota return at once while
    // MainTable is null.
    DS_Frete = new DataSource(this, QStringLiteral("DS_Frete"));
    ListSource = DS_Frete;

    auto* area = new Panel(Panel_Client, QStringLiteral("Panel_Frete"));
    Panel::SetAlign(area, Align::Client);
    auto* l1 = new Label(area, QStringLiteral("Label1"), QStringLiteral("Fornecedor"));
    l1->setGeometry(8, 11, 90, 18);
    DBEdit1 = new DBNumberEdit(area, QStringLiteral("DBEdit1"), DS_Frete, QStringLiteral("CODIGO_FORNECEDOR"));
    DBEdit1->setGeometry(100, 8, 80, 22);
    b_fornecedor = new SpeedButton(area, QStringLiteral("b_fornecedor"), QStringLiteral("..."));
    b_fornecedor->setGeometry(182, 7, 24, 24);
    DBText1 = new DBText(area, QStringLiteral("DBText1"), DS_Frete, QStringLiteral("RAZAO_SOCIAL"));
    DBText1->setGeometry(212, 11, 300, 18);
    auto* l2 = new Label(area, QStringLiteral("Label2"), QStringLiteral("Nota Entrada"));
    l2->setGeometry(8, 41, 90, 18);
    DBEdit2 = new DBEdit(area, QStringLiteral("DBEdit2"), DS_Frete, QStringLiteral("NOTA_ENTRADA"));
    DBEdit2->setGeometry(100, 38, 80, 22);
    b_Nota = new SpeedButton(area, QStringLiteral("b_Nota"), QStringLiteral("..."));
    b_Nota->setGeometry(182, 37, 24, 24);

    DBEdit1->OnExit = [this](QObject*) { DBEdit1Exit(); };
    DBEdit1->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
        // F3 in the supplier field acts as a click on b_fornecedor; other keys pass through
        // unchanged.
        if (key != Qt::Key_F3) return;
        key = 0;
        b_fornecedor->Click();
    };
    b_fornecedor->OnClick = [this](QObject*) { b_fornecedorClick(); };
    b_Nota->OnClick = [this](QObject*) { b_NotaClick(); };
    FirstTabField = DBEdit1;
    resize(540, 150);
}

void TF_Nota_Entrada_Frete_Novo::FormShow(QObject* sender) {
    // Disabled while the base class runs; afterwards the supplier text decides.
    b_Nota->setEnabled(false);
    TF_DetailGrid2::FormShow(sender);
    // A row being changed already names its supplier.
    b_Nota->setEnabled(!DBEdit1->text().trimmed().isEmpty());
}

// Runs when the supplier field is left, and directly after a supplier is chosen in the search. The
// name is written only while the row is being edited, but the note button is updated in either
// case. An emptied code clears the name, so the old supplier's name does not stay beside it.
void TF_Nota_Entrada_Frete_Novo::DBEdit1Exit() {
    if (!MainTable) return;
    DBEdit1->CommitPendingEdit();
    const QString codigo = DBEdit1->text().trimmed();
    if (MainTable->Editing()) {
        const QVariant nome = codigo.isEmpty() ? QVariant()
                                               : velmo::RetornaValorCampo(QStringLiteral("VELMO_MAT.Fornecedor"), QStringLiteral("Razao_Social"),
                                                                          QStringLiteral("codigo_fornecedor"), QString(), codigo);
        MainTable->FieldByName(QStringLiteral("RAZAO_SOCIAL")).SetValue(nome);
    }
    b_Nota->setEnabled(!codigo.isEmpty());
}

void TF_Nota_Entrada_Frete_Novo::b_fornecedorClick() {
    if (!SetActiveControl(DBEdit1)) return;
    const QVariant escolha = velmo::PesquisaPalavras(PesquisaFornecedorFrete_SQL, {}, 2);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(escolha);
    // Setting the field from code is not an exit from the edit, so the exit handling is called
    // here to fetch the name and enable b_Nota.
    DBEdit1Exit();
}

// Stores only the chosen number. The key is still looked up on saving, so a chosen and a typed
// number go through the same checks.
void TF_Nota_Entrada_Frete_Novo::b_NotaClick() {
    if (!SetActiveControl(DBEdit2)) return;
    const QVariant escolha = velmo::PesquisaPalavras(
        PesquisaNotasFornecedorFrete_SQL,
        {{"CODIGO_FORNECEDOR", MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()},
         {"CODIGO_EMPRESA", nota_->Campo("CODIGO_EMPRESA").Value()}},
        1);
    if (escolha.isNull() || escolha.toString().isEmpty()) return;
    if (!MainTable->Editing()) MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("NOTA_ENTRADA")).SetValue(escolha);
}

void TF_Nota_Entrada_Frete_Novo::ObtemSequencialNota() {
    // A row that is not being edited keeps the key it already has.
    if (!MainTable || !MainTable->Editing()) return;
    DBEdit2->CommitPendingEdit();
    const QString texto = MainTable->FieldByName(QStringLiteral("NOTA_ENTRADA")).AsString().trimmed();
    bool inteiro = false;
    const long long numero = texto.toLongLong(&inteiro);
    // Empty text is not refused here: numero is then 0 and the lookup below decides. Text such as
    // "12A" is refused.
    if (!inteiro && !texto.isEmpty()) Recusa(QStringLiteral("'%1' não é um valor inteiro válido").arg(texto), MsgDlgType::mtError, DBEdit2);
    const QVariant fornecedor = MainTable->FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    const QVariant empresa = nota_->Campo("CODIGO_EMPRESA").Value();
    const platform::db::Params chave{{"NOTA_ENTRADA", numero}, {"CODIGO_FORNECEDOR", fornecedor}, {"CODIGO_EMPRESA", empresa}};
    Sql notas(NotasDoNumeroFornecedor_SQL, chave);
    auto& q = notas.Open();
    std::vector<QVariant> chaves;
    for (q.First(); !q.Eof(); q.Next()) chaves.push_back(q.Fields(0).Value());
    auto& sequencial = MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    // The number alone does not identify a note. If number 123 matches keys 900 and 901, the user
    // picks one: choosing 901 stores 901, while cancelling or returning a key outside those two
    // clears the field.
    if (chaves.size() > 1) {
        MessageBox(QStringLiteral("Existe  mais de uma Nota de Entrada com o Número ") + QString::number(numero) +
                       QStringLiteral(" cadastrada para este Fornecedor\rPor favor clique em OK e selecione a Nota desejada"),
                   QStringLiteral("Atenção"), MB_OK | MB_ICONWARNING);
        const QVariant escolha = velmo::PesquisaPalavras(
            PesquisaNotasMesmoNumero_SQL, {{"NOTA_ENTRADA", numero}, {"CODIGO_FORNECEDOR", fornecedor}, {"CODIGO_EMPRESA", empresa}}, 6);
        // Only one of the notes listed may be linked.
        if (!escolha.isNull() && std::find(chaves.begin(), chaves.end(), QVariant(escolha.toLongLong())) != chaves.end())
            sequencial.SetValue(escolha.toLongLong());
        else sequencial.Clear();
    } else if (chaves.size() == 1) {
        sequencial.SetValue(chaves.front());
    } else {
        // Clearing matters when the number of an existing row is changed: the key of the former
        // note would otherwise remain and pass the null test below.
        sequencial.Clear();
    }
    if (sequencial.IsNull()) Recusa(QStringLiteral("Nota de Entrada não localizada para este Fornecedor!"), MsgDlgType::mtInformation, DBEdit2);
}

void TF_Nota_Entrada_Frete_Novo::B_NovoClick(QObject* sender) {
    ObtemSequencialNota();
    TF_DetailGrid2::B_NovoClick(sender);
}

// The key must be set before the base class runs, because the number typed by the user does not by
// itself link the row to a note.
void TF_Nota_Entrada_Frete_Novo::B_GravaClick(QObject* sender) {
    ObtemSequencialNota();
    TF_DetailGrid2::B_GravaClick(sender);
}

}  // namespace purchase
