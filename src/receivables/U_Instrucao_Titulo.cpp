/*
 * Lets the user queue collection instructions for receivable titles and store them together. A
 * search fills Q_Titulo; adding copies the chosen titles into Q_Instrucao, a table in memory, and
 * the list is rebuilt without the queued ones. Confirming walks the queue in one transaction:
 * lines with a new species go in one by one and may change fine and interest, plain lines go in
 * batches. With devolucao set, the titles come from the caller's SQL and the search is off.
 * CLAUSULA_IN lists 0 and 6 carry title keys into the SQL.
 */
#include "receivables/U_Instrucao_Titulo.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <algorithm>

#include "frame/U_Marcadores.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Instrucao_Titulo_Detalhe.h"
#include "receivables/U_Instrucao_Titulo_SQL.h"

namespace receivables {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::FieldType;
using platform::db::Query;
using platform::db::Sql;

platform::ui::GlobalForm<TF_Instrucao_Titulo> F_Instrucao_Titulo;

namespace instrucao_tela {

QString u8Tela(const char* s) { return QString::fromUtf8(s); }

// A null texto leaves the SQL unset, for a query such as Q_Auxiliar whose text is built at run
// time.
Query* consultaTela(QObject* dono, const char* nome, const char* texto) {
    auto* q = new Query(dono, QStringLiteral("Data_Base"));
    q->setObjectName(QString::fromLatin1(nome));
    if (texto) q->SetSql(u8Tela(texto));
    return q;
}

SpeedButton* botaoTela(QWidget* pai, const char* nome, const char* texto) { return new SpeedButton(pai, QString::fromLatin1(nome), u8Tela(texto)); }
Label* rotuloTela(QWidget* pai, const char* texto) { return new Label(pai, QString(), u8Tela(texto)); }
Edit* campoTela(QWidget* pai, const char* nome, int largura) {
    auto* e = new Edit(pai, QString::fromLatin1(nome));
    e->setFixedWidth(largura);
    return e;
}

const QString kNenhum = QStringLiteral("< Nenhum >");
const QString kAtencao = QStringLiteral(".:: Atenção ::.");

// The catalogue entry of a code as the screen checks it.
struct InstrucaoTela {
    // Stays false for an empty, non-numeric or unknown code. The other members then keep their
    // defaults, so permitida is false and campoModificacao is empty, which reads as an instruction
    // that does not change the species.
    bool existe = false;
    // campoModificacao "I" marks an instruction that changes the species of the title.
    // tipoComplemento decides in preparaLinha how the complement is typed: "D" and "V" have their
    // own treatment there.
    QString campoModificacao, descricao, tipoComplemento;
    bool complemento = false, permitida = false;
};

// The code is tested as a number before it is bound, so text such as 12A does not reach the query
// and comes back as a code that does not exist.
InstrucaoTela leInstrucaoTela(const QString& codigo) {
    InstrucaoTela i;
    bool numero = false;
    codigo.toLongLong(&numero);
    if (!numero) return i;
    Sql s(Q_InstrucaoCatalogo_SQL, {{"codigo", codigo}});
    auto& q = s.Open();
    if (q.IsEmpty()) return i;
    i.existe = true;
    i.campoModificacao = q.FieldByName(QStringLiteral("CAMPO_MODIFICACAO")).AsString();
    i.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    i.tipoComplemento = q.FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString();
    i.complemento = q.FieldByName(QStringLiteral("COMPLEMENTO")).AsInteger() == 1;
    i.permitida = q.FieldByName(QStringLiteral("PERMISSAO")).AsInteger() == 1;
    return i;
}

void recusaSemPermissaoTela(const InstrucaoTela& i) {
    MessageDlg(QStringLiteral("Operação não permitida! Usuário: \"%1\", não tem permissão na instrução de cobrança: \"%2\".  Por favor, verifique")
                   .arg(velmo::RetornaUsuario(), i.descricao),
               MsgDlgType::mtInformation, mbOK);
}

// Blank, non-numeric or overflowing text gives 0, which the species and fine checks treat as no
// code: " 15 " gives 15, "15x" gives 0.
qint64 numeroOuZero(const QString& texto) {
    bool ok = false;
    const qint64 n = texto.trimmed().toLongLong(&ok);
    return ok ? n : 0;
}

// A setting of the configuration row, upper-cased; empty when it cannot be read.
QString configuracao(const char* coluna) {
    try {
        return velmo::RetornaConfig(QString::fromLatin1(coluna)).toString().trimmed().toUpper();
    } catch (const std::exception&) {
        return {};
    }
}

void atencaoTela(const QString& texto, int icone = MB_ICONWARNING) { MessageBox(texto, kAtencao, MB_OK | icone); }

// The focus to a field; leaving that very field, the exit is refused so that it keeps the focus.
void focaCampo(Form& tela, QWidget* campo) {
    // Abort throws, so the return that follows a call to focaCampo is reached only when the focus
    // was on another control.
    if (tela.ActiveControl() == campo) rtl::Abort();
    FocaSePuder(campo);
}

}  // namespace instrucao_tela
using namespace instrucao_tela;

// ---------------------------------------------------------------- the account holder

void TContaCorrente::carregaDados(qint64 sequencial) {
    // Cleared first, so a key without a row leaves nothing of the account chosen before.
    // ConfereContaCorrente then tests the stored key to learn whether the load worked.
    limpaDados();
    Sql s(Q_ContaCorrenteDados_SQL, {{"chave", sequencial}});
    auto& q = s.Open();
    if (q.IsEmpty()) return;
    sequencialContaCorrente = sequencial;
    numeroConta = q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString();
    codigoBanco = q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsInteger();
    descricaoConta = q.FieldByName(QStringLiteral("NOME")).AsString();
    nomeBanco = q.FieldByName(QStringLiteral("NOME_BANCO")).AsString();
    codigoAgencia = q.FieldByName(QStringLiteral("NUMERO_AGENCIA")).AsString();
    nomeAgencia = q.FieldByName(QStringLiteral("NOME_AGENCIA")).AsString();
}

// Assigning a fresh object puts all members back to their initial values, so a member added later
// needs no line here.
void TContaCorrente::limpaDados() { *this = TContaCorrente{}; }

// ---------------------------------------------------------------- the screen

TF_Instrucao_Titulo::TF_Instrucao_Titulo(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_Instrucao_Titulo"));
    setWindowTitle(QStringLiteral("Instruções"));
    AddTranslation(QString(), QStringLiteral("Caption"), {windowTitle(), windowTitle(), windowTitle()});
    F_Instrucao_Titulo = this;

    Q_Empresa = consultaTela(this, "Q_Empresa", Q_Empresa_Instrucao_SQL);
    Q_Titulo = consultaTela(this, "Q_Titulo", Q_Titulo_Instrucao_SQL);
    Q_Titulo_Vencimento = consultaTela(this, "Q_Titulo_Vencimento", Q_Titulo_Vencimento_SQL);
    Q_Titulo_Emissao = consultaTela(this, "Q_Titulo_Emissao", Q_Titulo_Emissao_SQL);
    Q_PastasFechadas = consultaTela(this, "Q_PastasFechadas", Q_PastasFechadas_SQL);
    Q_Auxiliar = consultaTela(this, "Q_Auxiliar", nullptr);
    Q_Parametro = consultaTela(this, "Q_Parametro", Q_Parametro_Instrucao_SQL);
    Q_Parametros_Financeiro = consultaTela(this, "Q_Parametros_Financeiro", Q_Parametros_Financeiro_SQL);
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
    // Queued lines live in this table until b_confirmarClick writes them to the database. Closing
    // and reopening it is how FormShow and Atualiza_Dados start an empty queue.
    Q_Instrucao = new platform::db::MemTable(this);
    Q_Instrucao->setObjectName(QStringLiteral("Q_Instrucao"));
    // A column added here is not stored by itself: preencheLinha has to fill it, and both junta
    // and insereInstrucao have to pass it on, since plain lines and species lines take different
    // inserts.
    const struct {
        const char* nome;
        FieldType tipo;
        int tamanho;
    } colunas[] = {{"SEQUENCIAL_TITULO_RECEBER", FieldType::LargeInt, 0}, {"NUMERO_TITULO", FieldType::String, 30},
                   {"NUMERO_TITULO_BANCO", FieldType::String, 30},     {"DATA_VENCIMENTO", FieldType::Date, 0},
                   {"VALOR", FieldType::Numeric, 0},                   {"FAVORECIDO", FieldType::String, 40},
                   {"CODIGO_INSTRUCAO_COBRANCA", FieldType::LargeInt, 0}, {"DATA", FieldType::Date, 0},
                   {"USUARIO", FieldType::LargeInt, 0},                {"COMPLEMENTO", FieldType::String, 30},
                   {"DESCRICAO_INSTRUCAO", FieldType::String, 40},     {"ID_ESPECIE_COBRANCA", FieldType::LargeInt, 0},
                   {"OBSERVACAO", FieldType::String, 1024},            {"SEQUENCIAL_CONTA_CORRENTE", FieldType::LargeInt, 0}};
    for (const auto& c : colunas) Q_Instrucao->AddFieldDef(QString::fromLatin1(c.nome), c.tipo, c.tamanho);
    Q_Instrucao->AfterOpen = [](DataSet& ds) { ds.FieldByName(QStringLiteral("VALOR")).DisplayFormat = QStringLiteral(",0.00"); };

    DS_Empresa = new DataSource(this, QStringLiteral("DS_Empresa"), Q_Empresa);
    DS_Titulo = new DataSource(this, QStringLiteral("DS_Titulo"), Q_Titulo);
    DS_Instrucao = new DataSource(this, QStringLiteral("DS_Instrucao"), Q_Instrucao);

    QWidget* p = Panel_Client;
    auto* v = new QVBoxLayout(p);

    // The instruction, the new species, the account of a species change, fine and interest.
    auto* cima = new QGridLayout();
    v->addLayout(cima);
    cima->addWidget(rotuloTela(p, "Ins&trução"), 0, 0);
    cima->addWidget(Edit_Instrucao = campoTela(p, "Edit_Instrucao", 70), 0, 1);
    cima->addWidget(b_instrucao = botaoTela(p, "b_instrucao", "..."), 0, 2);
    cima->addWidget(Lb_Instrucao = new Label(p, QStringLiteral("Lb_Instrucao"), kNenhum), 0, 3);
    cima->addWidget(rotuloTela(p, "Espécie Co&brança"), 1, 0);
    cima->addWidget(Edit_Especie = campoTela(p, "Edit_Especie", 70), 1, 1);
    cima->addWidget(b_especie = botaoTela(p, "b_especie", "..."), 1, 2);
    cima->addWidget(Lb_Especie = new Label(p, QStringLiteral("Lb_Especie"), kNenhum), 1, 3);
    cima->setColumnStretch(3, 1);
    for (Label* l : {Lb_Instrucao, Lb_Especie}) l->setMinimumWidth(260);

    // The panel's visibility is also state: shown, it means that the species needs an account.
    // Q_TituloBeforeOpen, preencheLinha and b_adicionaClick test it with isVisibleTo, which gives
    // the right answer even while the form itself is not on screen.
    pnlContaCorrente = new Panel(p, QStringLiteral("pnlContaCorrente"));
    auto* conta = new QGridLayout(pnlContaCorrente);
    conta->setContentsMargins(0, 0, 0, 0);
    conta->addWidget(rotuloTela(pnlContaCorrente, "Local"), 0, 0);
    conta->addWidget(EdtEmpresaLocal = campoTela(pnlContaCorrente, "EdtEmpresaLocal", 70), 0, 1);
    conta->addWidget(b_pesquisaEmpresaLocal = botaoTela(pnlContaCorrente, "b_pesquisaEmpresaLocal", "..."), 0, 2);
    conta->addWidget(lblEmpresaLocal = new Label(pnlContaCorrente, QStringLiteral("lblEmpresaLocal")), 0, 3);
    conta->addWidget(rotuloTela(pnlContaCorrente, "Conta Corrente"), 1, 0);
    conta->addWidget(EdtContaCorrente = campoTela(pnlContaCorrente, "EdtContaCorrente", 110), 1, 1);
    conta->addWidget(b_pesquisaContaCorrente = botaoTela(pnlContaCorrente, "b_pesquisaContaCorrente", "..."), 1, 2);
    conta->addWidget(lblContaCorrente = new Label(pnlContaCorrente, QStringLiteral("lblContaCorrente")), 1, 3);
    conta->addWidget(rotuloTela(pnlContaCorrente, "Banco"), 0, 4);
    conta->addWidget(lblBanco = new Label(pnlContaCorrente, QStringLiteral("lblBanco")), 0, 5);
    conta->addWidget(rotuloTela(pnlContaCorrente, "Agência"), 1, 4);
    conta->addWidget(lblAgencia = new Label(pnlContaCorrente, QStringLiteral("lblAgencia")), 1, 5);
    for (Label* l : {lblEmpresaLocal, lblContaCorrente, lblBanco, lblAgencia}) l->setMinimumWidth(220);
    conta->setColumnStretch(5, 1);
    cima->addWidget(pnlContaCorrente, 2, 0, 1, 4);

    pnlMoraMulta = new Panel(p, QStringLiteral("pnlMoraMulta"));
    auto* mora = new QHBoxLayout(pnlMoraMulta);
    mora->setContentsMargins(0, 0, 0, 0);
    mora->addWidget(rotuloTela(pnlMoraMulta, "Mora Diária"));
    mora->addWidget(edtMoraDiaria = campoTela(pnlMoraMulta, "edtMoraDiaria", 80));
    mora->addWidget(rotuloTela(pnlMoraMulta, "Multa"));
    mora->addWidget(edtMulta = campoTela(pnlMoraMulta, "edtMulta", 80));
    mora->addStretch();
    // Not for typing: ExibeMoraMulta fills both boxes from the species.
    for (Edit* e : {edtMoraDiaria, edtMulta}) {
        e->SetReadOnly(true);
        e->setAlignment(Qt::AlignRight);
    }
    cima->addWidget(pnlMoraMulta, 3, 0, 1, 4);

    // The title filters.
    auto* filtros = new QHBoxLayout();
    v->addLayout(filtros);
    filtros->addWidget(rotuloTela(p, "E&mpresa"));
    DBLookupComboBox1 = new DBLookupComboBox(p, QStringLiteral("DBLookupComboBox1"));
    DBLookupComboBox1->ListSource = DS_Empresa;
    DBLookupComboBox1->KeyField = QStringLiteral("CODIGO_EMPRESA");
    DBLookupComboBox1->ListField = QStringLiteral("RAZAO_SOCIAL");
    DBLookupComboBox1->setMinimumWidth(260);
    filtros->addWidget(DBLookupComboBox1);
    filtros->addWidget(CheckBox1 = new CheckBox(p, QStringLiteral("CheckBox1"), QStringLiteral("Período")));
    filtros->addWidget(DataInicial = new DateEdit(p, QStringLiteral("DataInicial")));
    filtros->addWidget(DataFinal = new DateEdit(p, QStringLiteral("DataFinal")));
    filtros->addWidget(rbVencimento = new QRadioButton(QStringLiteral("Vencimento"), p));
    filtros->addWidget(rbEmissao = new QRadioButton(QStringLiteral("Emissão"), p));
    rbVencimento->setObjectName(QStringLiteral("rbVencimento"));
    rbEmissao->setObjectName(QStringLiteral("rbEmissao"));
    // Radio buttons with the same parent exclude one another, so without groups of their own the
    // period buttons and the letter-case buttons below would act as one set.
    auto* periodo = new QButtonGroup(this);
    periodo->addButton(rbVencimento);
    periodo->addButton(rbEmissao);
    rbVencimento->setChecked(true);
    filtros->addStretch();
    auto* pastas = new QHBoxLayout();
    v->addLayout(pastas);
    pastas->addWidget(CheckBox2 = new CheckBox(p, QStringLiteral("CheckBox2"), QStringLiteral("Todos os Títulos de Pastas Fechadas")));
    pastas->addWidget(cbEspecie = new CheckBox(p, QStringLiteral("cbEspecie"), QStringLiteral("Espécie")));
    pastas->addWidget(edEspecie = campoTela(p, "edEspecie", 60));
    pastas->addWidget(SpeedButton1 = botaoTela(p, "SpeedButton1", "..."));
    pastas->addWidget(lbEspecie = new Label(p, QStringLiteral("lbEspecie")));
    lbEspecie->setMinimumWidth(220);
    pastas->addStretch();

    // The word search.
    auto* busca = new QHBoxLayout();
    v->addLayout(busca);
    busca->addWidget(ComboBox1 = new ComboBox(p, QStringLiteral("ComboBox1")));
    ComboBox1->setMinimumWidth(150);
    busca->addWidget(ComboBox2 = new ComboBox(p, QStringLiteral("ComboBox2")));
    // Predicado accepts an operator only if it stands in this list and treats anything else as
    // "=", so a new operator has to be added here as well as be known to PredicadoBusca.
    ComboBox2->SetItems({QStringLiteral("Contendo"), QStringLiteral("Iniciado"), QStringLiteral("Finalizado"), QStringLiteral("="),
                         QStringLiteral("<"), QStringLiteral("<="), QStringLiteral(">"), QStringLiteral(">="), QStringLiteral("<>")});
    busca->addWidget(Word_Search = new Edit(p, QStringLiteral("Word_Search")), 1);
    Word_Search->SetCharCase(CharCase::Upper);
    busca->addWidget(RadioMaiuscula = new QRadioButton(QStringLiteral("&Maiúsculas"), p));
    busca->addWidget(RadioMinuscula = new QRadioButton(QStringLiteral("Mi&núsculas"), p));
    busca->addWidget(RadioIdentico = new QRadioButton(QStringLiteral("&Idêntico"), p));
    RadioMaiuscula->setObjectName(QStringLiteral("RadioMaiuscula"));
    RadioMinuscula->setObjectName(QStringLiteral("RadioMinuscula"));
    RadioIdentico->setObjectName(QStringLiteral("RadioIdentico"));
    auto* caixa = new QButtonGroup(this);
    for (QRadioButton* r : {RadioMaiuscula, RadioMinuscula, RadioIdentico}) caixa->addButton(r);
    RadioMaiuscula->setChecked(true);
    busca->addWidget(B_Pesquisa = botaoTela(p, "B_Pesquisa", "&Pesquisar"));
    busca->addWidget(SpeedButton2 = botaoTela(p, "SpeedButton2", "Pesquisar e &Incluir"));
    busca->addWidget(b_seleciona = botaoTela(p, "b_seleciona", "Selecionar &Todos"));

    const auto direita = Qt::AlignRight | Qt::AlignVCenter;
    DBGrid1 = new Grid(p, QStringLiteral("DBGrid1"), DS_Titulo);
    DBGrid1->ReadOnly = true;
    DBGrid1->SetMultiSelect(true);
    AddColumns(DBGrid1, {{.Caption = "Empresa", .FieldName = "CODIGO EMPRESA", .Width = 55},
                         {.Caption = "Chave", .FieldName = "CHAVE", .Width = 65},
                         {.Caption = "Esp.", .FieldName = "ESPECIE", .Width = 45},
                         {.Caption = "Número", .FieldName = "NUMERO", .Width = 100},
                         {.Caption = "No Titulo Banco", .FieldName = "NUMERO_TITULO_BANCO", .Width = 110},
                         {.Caption = "Favorecido", .FieldName = "FAVORECIDO", .Width = 260},
                         {.Caption = "Vencimento", .FieldName = "VENCIMENTO", .Width = 80},
                         {.Caption = "Valor", .FieldName = "VALOR", .Width = 95, .Alignment = direita}});
    v->addWidget(DBGrid1, 3);

    auto* meio = new QHBoxLayout();
    v->addLayout(meio);
    meio->addWidget(b_adiciona = botaoTela(p, "b_adiciona", "&Adiciona"));
    meio->addWidget(b_remove = botaoTela(p, "b_remove", "&Remove"));
    meio->addStretch();

    DBGrid2 = new Grid(p, QStringLiteral("DBGrid2"), DS_Instrucao);
    DBGrid2->ReadOnly = true;
    AddColumns(DBGrid2, {{.Caption = "Chave", .FieldName = "SEQUENCIAL_TITULO_RECEBER", .Width = 65},
                         {.Caption = "Número", .FieldName = "NUMERO_TITULO", .Width = 100},
                         {.Caption = "No Título Banco", .FieldName = "NUMERO_TITULO_BANCO", .Width = 110},
                         {.Caption = "Vencimento", .FieldName = "DATA_VENCIMENTO", .Width = 80},
                         {.Caption = "Valor", .FieldName = "VALOR", .Width = 95, .Alignment = direita},
                         {.Caption = "Instrução", .FieldName = "DESCRICAO_INSTRUCAO", .Width = 200},
                         {.Caption = "Complemento", .FieldName = "COMPLEMENTO", .Width = 110},
                         {.Caption = "Observação", .FieldName = "OBSERVACAO", .Width = 220}});
    v->addWidget(DBGrid2, 2);
    auto* total = new QHBoxLayout();
    v->addLayout(total);
    total->addStretch();
    total->addWidget(rotuloTela(p, "Total"));
    total->addWidget(Lb_Total = new Label(p, QStringLiteral("Lb_Total"), QStringLiteral("0,00")));
    Lb_Total->setMinimumWidth(110);
    Lb_Total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    b_confirmar = ToolBar1->AddButton(QStringLiteral("b_confirmar"), QStringLiteral("&Confirmar"));
    ToolBar1->PlaceInOrder();

    PopupMenu1 = new PopupMenu(this, QStringLiteral("PopupMenu1"));
    Adiciona1 = PopupMenu1->AddItem(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    Remove1 = PopupMenu1->AddItem(QStringLiteral("Remove1"), QStringLiteral("&Remove"), QKeySequence(Qt::CTRL | Qt::Key_Delete));
    AttachPopupMenu(DBGrid1, PopupMenu1);
    AttachPopupMenu(DBGrid2, PopupMenu1);
    resize(1100, 720);

    // Both queries run texts that may hold codigo_empresa_local, so it is filled on each open,
    // whichever method opens them.
    Q_Titulo->BeforeOpen = [this](DataSet& ds) { Q_TituloBeforeOpen(ds); };
    Q_Auxiliar->BeforeOpen = [this](DataSet& ds) { Q_TituloBeforeOpen(ds); };
    Q_Titulo->AfterOpen = [this](DataSet& ds) {
        if (auto* f = ds.FindField(QStringLiteral("VALOR"))) f->DisplayFormat = QStringLiteral(",0.00");
        b_adiciona->setEnabled(!ds.IsEmpty());
    };
    Edit_Instrucao->OnExit = [this](QObject* s) { Edit_InstrucaoExit(s); };
    Edit_Especie->OnExit = [this](QObject* s) { Edit_EspecieExit(s); };
    edEspecie->OnExit = [this](QObject* s) { edEspecieExit(s); };
    // Leaving the field checks what was typed; with true, as from the button beside it, the search
    // window opens first.
    EdtEmpresaLocal->OnExit = [this](QObject*) { ConfereEmpresaLocal(false); };
    EdtContaCorrente->OnExit = [this](QObject*) { ConfereContaCorrente(false); };
    b_instrucao->OnClick = [this](QObject* s) { b_instrucaoClick(s); };
    b_especie->OnClick = [this](QObject* s) { b_especieClick(s); };
    SpeedButton1->OnClick = [this](QObject* s) { SpeedButton1Click(s); };
    b_pesquisaEmpresaLocal->OnClick = [this](QObject*) { ConfereEmpresaLocal(true); };
    b_pesquisaContaCorrente->OnClick = [this](QObject*) { ConfereContaCorrente(true); };
    // The button pointer is copied into the lambda, because the loop's own b no longer exists when
    // a key is pressed.
    for (auto [edit, b] : {std::pair{Edit_Instrucao, b_instrucao}, std::pair{Edit_Especie, b_especie}, std::pair{edEspecie, SpeedButton1},
                           std::pair{EdtEmpresaLocal, b_pesquisaEmpresaLocal}, std::pair{EdtContaCorrente, b_pesquisaContaCorrente}}) {
        // F3 presses the button beside the field while it is enabled.
        edit->OnKeyDown = [b = b](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_F3) return;
            // Zeroing the key marks it as handled, even when the button is disabled and nothing
            // opens.
            key = 0;
            if (b->isEnabled()) b->Click();
        };
    }
    CheckBox1->OnClick = [this](QObject* s) { CheckBox1Click(s); };
    CheckBox2->OnClick = [this](QObject* s) { CheckBox2Click(s); };
    cbEspecie->OnClick = [this](QObject* s) { cbEspecieClick(s); };
    B_Pesquisa->OnClick = [this](QObject* s) { B_PesquisaClick(s); };
    SpeedButton2->OnClick = [this](QObject* s) { SpeedButton2Click(s); };
    b_seleciona->OnClick = [this](QObject* s) { b_selecionaClick(s); };
    b_adiciona->OnClick = [this](QObject* s) { b_adicionaClick(s); };
    b_remove->OnClick = [this](QObject* s) { b_removeClick(s); };
    b_confirmar->OnClick = [this](QObject* s) { b_confirmarClick(s); };
    Adiciona1->OnClick = [this](QObject*) { b_adiciona->Press(); };
    Remove1->OnClick = [this](QObject*) { b_remove->Press(); };
    DBGrid1->OnTitleClick = [this](Grid& g, int c) { OrdenaTitulos(g, c); };
}

TF_Instrucao_Titulo::~TF_Instrucao_Titulo() = default;

void TF_Instrucao_Titulo::FormCreate(QObject* sender) {
    TF_Single_Form::FormCreate(sender);
    // The initial text is kept as the base of later searches, because SetSql replaces the query's
    // own text on each search and sort.
    sql_anterior_titulo = Q_Titulo->SqlText();
    sql_apos_pesquisa = sql_anterior_titulo;
    // Made once and reused for each line. preparaLinha and b_adicionaClick take it from the global
    // pointer without a null test, so it has to exist before a line can be added.
    F_Instrucao_Titulo_Detalhe = Form::Create<TF_Instrucao_Titulo_Detalhe>(this, this);
    Q_Empresa->Open();
    DBLookupComboBox1->SetKeyValue(0);
    // Has to exist before the screen is used: ConfereContaCorrente and preencheLinha reach through
    // the pointer without a null test.
    contaCorrenteSelecionada = std::make_unique<TContaCorrente>();
    // Hidden at the start because both tick boxes start clear; CheckBox1Click and CheckBox2Click
    // show their own fields again.
    for (QWidget* w : std::initializer_list<QWidget*>{DataInicial, DataFinal, rbVencimento, rbEmissao, cbEspecie, edEspecie,
                                                      SpeedButton1, lbEspecie})
        w->setVisible(false);
    pnlMoraMulta->setVisible(false);
}

void TF_Instrucao_Titulo::FormDestroy(QObject* sender) {
    contaCorrenteSelecionada.reset();
    TF_Single_Form::FormDestroy(sender);
}

void TF_Instrucao_Titulo::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    filtro_pesquisar_incluir.clear();
    pnlContaCorrente->setVisible(false);
    // Queries of this screen read lists 0 and 6: the first holds the titles found by
    // search-and-add, the second those to leave out. Keys remaining from an earlier show would
    // change what the list displays.
    for (int chave : {0, 5, 6}) velmo::LimpaClausulaIn(chave);
    // In a goods return InstrucaoDevolucao has already set this caption and opened the title list
    // with the caller's text, so both are left alone here and below.
    if (!devolucao) Lb_Instrucao->SetCaption(kNenhum);
    Lb_Especie->SetCaption(kNenhum);
    if (!devolucao) {
        Q_Titulo->Close();
        parametros(*Q_Titulo);
        Q_Titulo->Open();
    }
    QStringList nomes;
    // The search fields are the columns of the open query, by the names that condicaoBusca later
    // looks up. With the query closed the list stays empty.
    if (Q_Titulo->Active())
        for (int i = 0; i < Q_Titulo->FieldCount(); ++i) nomes << Q_Titulo->Fields(i).ServerName();
    ComboBox1->SetItems(nomes);
    // The fifth column is the default search field; with four columns or fewer it is the first.
    ComboBox1->SetItemIndex(ComboBox1->count() > 4 ? 4 : 0);
    ComboBox2->SetItemIndex(0);
    Q_Instrucao->Close();
    Q_Instrucao->Open();
    // The total is kept by adding and subtracting as lines come and go, so it has to be zeroed
    // together with the queue.
    valor_total = rtl::Decimal();
    atualizaTotal();
    Q_Parametro->Close();
    Q_Parametro->ParamByName(QStringLiteral("empresa")).setValue(velmo::RetornaEmpresa());
    Q_Parametro->Open();
    if (devolucao) {
        Q_Parametros_Financeiro->Close();
        Q_Parametros_Financeiro->ParamByName(QStringLiteral("empresa")).setValue(velmo::RetornaEmpresa());
        Q_Parametros_Financeiro->Open();
    }
    ExibeMoraMulta(InstrucaoAlteraEspecie(), numeroOuZero(Edit_Especie->text()));
}

// ---------------------------------------------------------------- the title list

void TF_Instrucao_Titulo::Q_TituloBeforeOpen(DataSet& ds) {
    // The cast is valid because just Q_Titulo and Q_Auxiliar, both Query objects, are tied to this
    // handler.
    auto& q = static_cast<Query&>(ds);
    auto* local = q.ParamsList().find(QStringLiteral("codigo_empresa_local"));
    if (!local) return;
    const QString texto = EdtEmpresaLocal->text().trimmed();
    // 0 stands for no local company: it is sent while the account panel is hidden, the field is
    // blank or the text is not a number.
    local->setValue(pnlContaCorrente->isVisibleTo(this) && !texto.isEmpty() ? QVariant(numeroOuZero(texto)) : QVariant(0));
}

// Every parameter the texts of this screen may hold, from the filters as they stand.
void TF_Instrucao_Titulo::parametros(Query& q) {
    // The texts differ in the parameters they hold, so one handler serves them by looking each up
    // first and skipping those that are absent.
    auto& ps = q.ParamsList();
    if (auto* e = ps.find(QStringLiteral("empresa"))) {
        const QVariant k = DBLookupComboBox1->KeyValue();
        e->setValue(k.isNull() ? QVariant(0) : k);
    }
    // Q_Titulo can be running a text without a period even with the box ticked, so the SQL itself
    // is looked at first. A text with data_inicial has to hold data_final too, as byName is called
    // for both.
    if (CheckBox1->Checked() && q.SqlText().contains(QLatin1String("data_inicial"))) {
        ps.byName(QStringLiteral("data_inicial")).setValue(DataInicial->Date());
        ps.byName(QStringLiteral("data_final")).setValue(DataFinal->Date());
    }
    if (cbEspecie->Checked())
        if (auto* e = ps.find(QStringLiteral("CODIGO_ESPECIE"))) e->setValue(edEspecie->text().trimmed());
    // The value was left in valorPesquisa_ by Predicado, so condicaoBusca has to run before this
    // method when a search is started.
    if (auto* v = ps.find(velmo::TPesquisaGlobalBase::NomeParametro())) v->setValue(valorPesquisa_);
}

QString TF_Instrucao_Titulo::textoBase() const {
    // The period is tested first, then the closed folders, and the plain list is what remains.
    // Ticking one of the two boxes unticks the other, so they are not combined.
    if (CheckBox1->Checked()) return rbVencimento->isChecked() ? Q_Titulo_Vencimento->SqlText() : Q_Titulo_Emissao->SqlText();
    if (CheckBox2->Checked()) {
        QString t = Q_PastasFechadas->SqlText();
        // The species condition is added at the end of the text, so the text of Q_PastasFechadas
        // has to end where one more condition can follow.
        if (cbEspecie->Checked()) t += u'\n' + u8Tela(Q_PastasFechadasEspecie_SQL);
        return t;
    }
    return sql_anterior_titulo;
}

QString TF_Instrucao_Titulo::Predicado(const QString& operador, const QString& valor) {
    // The operator comes from the screen's fixed list; anything else compares for equality.
    const bool conhecido = ComboBox2->Items().contains(operador);
    // valorPesquisa_ is handed over along with the typed value; it holds what parametros later
    // binds to the search parameter.
    return velmo::PredicadoBusca(conhecido ? operador : QStringLiteral("="), valor, valorPesquisa_);
}

namespace instrucao_tela {
// The search's condition: the chosen field (one of the list's own names) compared as text.
QString condicaoBusca(TF_Instrucao_Titulo& t) {
    QString texto = t.Word_Search->text();
    if (t.RadioMaiuscula->isChecked()) texto = texto.toUpper();
    else if (t.RadioMinuscula->isChecked()) texto = texto.toLower();
    QString nome;
    // The chosen name counts only if the open query has such a field, so what enters the SQL is a
    // column name of the list and not free text. CampoEntreAspas then quotes it.
    if (t.Q_Titulo->Active())
        if (auto* f = t.Q_Titulo->FindField(t.ComboBox1->Text())) nome = f->ServerName();
    // With the list closed, or a name the query does not know, the search falls back to this
    // column.
    if (nome.isEmpty()) nome = QStringLiteral("Favorecido");
    // The cast lets one comparison serve text, numbers and dates alike. Ordering operators follow
    // text order too, where "100" comes before "20".
    return QStringLiteral("WHERE CAST(") + velmo::CampoEntreAspas(nome) + QStringLiteral(" AS text) ") +
           t.Predicado(t.ComboBox2->Text(), texto);
}

QString semPendentes() {
    // Right only once the pending keys stand under CHAVE 6; both users of this condition write
    // them before they open a query with it. It starts with WHERE, so it has to follow a wrapping
    // SELECT that has no condition yet.
    return QStringLiteral("WHERE \"Chave\" NOT IN (SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 6)");
}
}  // namespace instrucao_tela
using namespace instrucao_tela;

void TF_Instrucao_Titulo::B_PesquisaClick(QObject*) {
    // A goods return works on the titles its caller gave; a search would replace that text.
    if (devolucao) return;
    velmo::CursorAmpulheta ampulheta;
    // Built while Q_Titulo is still open, because the field name is looked up there;
    // Montar_SQL_Titulo closes it.
    const QString condicao = condicaoBusca(*this);
    // Wrapping the base text as X lets the condition name the columns as the list shows them,
    // whichever of the base texts is in use. The pending titles are not dealt with here but in
    // Montar_SQL_Titulo.
    sql_apos_pesquisa = QStringLiteral("SELECT * FROM (") + textoBase() + QStringLiteral(") X\n") + velmo::kMarcadorWhere + u'\n' +
                        condicao + u'\n' + velmo::kMarcadorOrderBy;
    Montar_SQL_Titulo();
}

void TF_Instrucao_Titulo::Montar_SQL_Titulo() {
    // List 6 is emptied and rebuilt from the queue on each call. That is why a title just added
    // leaves the list and a title just removed from the queue comes back to it.
    velmo::LimpaClausulaIn(6);
    QList<long long> pendentes;
    platform::ui::ForEachRecord(*Q_Instrucao, [&] {
        pendentes << Q_Instrucao->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger();
    });
    // sql_apos_pesquisa itself stays as the search left it and is wrapped afresh each time, so
    // repeated calls do not nest one SELECT in another.
    QString texto = QStringLiteral("SELECT * FROM ( ") + sql_apos_pesquisa + QStringLiteral(" ) P");
    if (!pendentes.isEmpty()) {
        velmo::InsereClausulaInNumeros(6, pendentes);
        texto += u'\n' + semPendentes();
    }
    // Closed before the text changes, and the parameters are filled after it, since they are
    // looked up in the list of the new text.
    Q_Titulo->Close();
    Q_Titulo->SetSql(texto);
    parametros(*Q_Titulo);
    Q_Titulo->Open();
}

// Runs the search in Q_Auxiliar, writes the keys found to list 0 and points Q_Titulo at that list.
// It then hands over to b_adicionaClick, which works on the grid's selection or its current row
// and makes its own checks.
void TF_Instrucao_Titulo::SpeedButton2Click(QObject*) {
    velmo::LimpaClausulaIn(6);
    if (devolucao) return;
    velmo::CursorAmpulheta ampulheta;
    const QString base = QStringLiteral("SELECT * FROM (") + textoBase() + QStringLiteral(") X");
    // The list text reads list 0 in place of the search condition, so later calls of
    // Montar_SQL_Titulo go on showing this same set of titles, less the queued ones. The condition
    // itself goes into sql_apos_pesquisa2 for the one run of Q_Auxiliar.
    sql_apos_pesquisa = base + QStringLiteral("\nWHERE \"Chave\" IN (SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 0)");
    const QString condicao = condicaoBusca(*this);
    filtro_pesquisar_incluir = condicao;
    sql_apos_pesquisa2 = base + u'\n' + velmo::kMarcadorWhere + u'\n' + condicao + u'\n' + velmo::kMarcadorOrderBy;

    QList<long long> pendentes;
    platform::ui::ForEachRecord(*Q_Instrucao, [&] {
        pendentes << Q_Instrucao->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger();
    });
    QString auxiliar = QStringLiteral("SELECT * FROM ( ") + sql_apos_pesquisa2 + QStringLiteral(" ) P");
    // Titles already in the queue are left out, so a second search that finds them again does not
    // offer them twice.
    if (!pendentes.isEmpty()) {
        velmo::InsereClausulaInNumeros(6, pendentes);
        auxiliar += u'\n' + semPendentes();
    }
    Q_Auxiliar->Close();
    Q_Auxiliar->SetSql(auxiliar);
    parametros(*Q_Auxiliar);
    Q_Auxiliar->Open();
    QList<long long> achados;
    for (Q_Auxiliar->First(); !Q_Auxiliar->Eof(); Q_Auxiliar->Next())
        achados << Q_Auxiliar->FieldByName(QStringLiteral("CHAVE")).AsInteger();
    Q_Auxiliar->Close();
    velmo::InsereClausulaInNumeros(0, achados);

    QString titulos = QStringLiteral("SELECT * FROM ( ") + sql_apos_pesquisa + QStringLiteral(" ) P");
    if (!pendentes.isEmpty()) titulos += u'\n' + semPendentes();
    Q_Titulo->Close();
    Q_Titulo->SetSql(titulos);
    parametros(*Q_Titulo);
    Q_Titulo->Open();
    // Without a hit nothing is added, and the instruction code is not checked either.
    if (!achados.isEmpty()) b_adicionaClick(b_adiciona);
}

void TF_Instrucao_Titulo::b_selecionaClick(QObject*) {
    if (!Q_Titulo->Active()) return;
    DBGrid1->SelectAll();
    Q_Titulo->First();
}

// Sorts the title list by the clicked column. The order is written into the query's own text and
// not into sql_apos_pesquisa, so it lasts until Montar_SQL_Titulo next rebuilds that text.
void TF_Instrucao_Titulo::OrdenaTitulos(Grid& grid, int column) {
    auto* q = dynamic_cast<Query*>(grid.DataSet());
    // The column number becomes an index below, so it is held to the grid's range first.
    if (!q || column < 0 || column >= int(grid.Columns().size())) return;
    auto* f = q->Active() ? q->FindField(grid.Columns()[size_t(column)].FieldName) : nullptr;
    if (!f) return;
    velmo::CursorAmpulheta ampulheta;
    static const QString marcador = QStringLiteral("/* Clausula ORDER BY T */");
    QString texto = q->SqlText();
    // The first sort wraps the text and adds the marker with its ORDER BY. A later one finds the
    // marker, cuts the text there and adds the new order, so sorting by number and then by value
    // leaves one wrapper and one ORDER BY.
    const int corte = texto.indexOf(marcador);
    if (corte >= 0) texto = texto.left(corte);
    else texto = QStringLiteral("SELECT * FROM (") + texto + QStringLiteral(") X\n");
    if (!texto.endsWith(u'\n')) texto += u'\n';
    texto += marcador + QStringLiteral("\nORDER BY ") + velmo::CampoEntreAspas(f->ServerName());
    q->Close();
    q->SetSql(texto);
    q->Open();
}

// ---------------------------------------------------------------- filters and look-ups

void TF_Instrucao_Titulo::CheckBox1Click(QObject*) {
    const bool on = CheckBox1->Checked();
    for (QWidget* w : std::initializer_list<QWidget*>{DataInicial, DataFinal, rbVencimento, rbEmissao}) w->setVisible(on);
    if (!on) return;
    // Today is taken from the server, so a wrong workstation clock does not shift the period. Both
    // ends get the same day, which makes the first search cover that day alone.
    const QDate hoje = velmo::RetornaDataServidor().date();
    DataInicial->SetDate(hoje);
    DataFinal->SetDate(hoje);
    rbVencimento->setChecked(true);
    if (CheckBox2->Checked()) CheckBox2->SetChecked(false);
}

void TF_Instrucao_Titulo::CheckBox2Click(QObject*) {
    const bool on = CheckBox2->Checked();
    for (QWidget* w : std::initializer_list<QWidget*>{cbEspecie, edEspecie, SpeedButton1, lbEspecie}) w->setVisible(on);
    // Unticking runs cbEspecieClick through the box's own click event. When the box is already
    // clear there is no change to raise it, so the handler is called directly; either way the
    // species fields end up closed.
    if (cbEspecie->Checked()) cbEspecie->SetChecked(false);
    else cbEspecieClick(cbEspecie);
    if (on && CheckBox1->Checked()) CheckBox1->SetChecked(false);
}

void TF_Instrucao_Titulo::cbEspecieClick(QObject*) {
    const bool on = cbEspecie->Checked();
    edEspecie->setEnabled(on);
    SpeedButton1->setEnabled(on);
    SetColor(edEspecie, on ? clWindow() : clBtnFace());
    if (on) FocaSePuder(edEspecie);
}

void TF_Instrucao_Titulo::edEspecieExit(QObject*) {
    lbEspecie->SetCaption(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.especie_titulo"), QStringLiteral("descricao"),
                                                   QStringLiteral("codigo_especie"), QString(), edEspecie->text().trimmed())
                              .toString());
}

// Opens the species search for the closed-folder filter. b_instrucaoClick and b_especieClick take
// the same steps: a null answer means that nothing was chosen and the field keeps its code, and
// after a choice the exit handler is called directly so that the description follows the new code.
void TF_Instrucao_Titulo::SpeedButton1Click(QObject* sender) {
    auto* p = velmo::F_PesquisaGlobal2.get();
    if (!p) return;
    const QVariant codigo = p->Open(u8Tela(PesquisaEspecieTituloInstrucao_SQL), 2, 1, 1, velmo::pgWordSearch);
    if (codigo.isNull()) return;
    edEspecie->setText(codigo.toString());
    edEspecieExit(sender);
}

void TF_Instrucao_Titulo::b_instrucaoClick(QObject* sender) {
    auto* p = velmo::F_PesquisaGlobal2.get();
    if (!p) return;
    const QVariant codigo = p->Open(u8Tela(PesquisaInstrucaoTela_SQL), 2, 1, 1, velmo::pgWordSearch);
    if (codigo.isNull()) return;
    Edit_Instrucao->setText(codigo.toString());
    Edit_InstrucaoExit(sender);
}

void TF_Instrucao_Titulo::b_especieClick(QObject* sender) {
    auto* p = velmo::F_PesquisaGlobal2.get();
    if (!p) return;
    const QVariant especie = p->Open(u8Tela(PesquisaEspecieCobrancaInstrucao_SQL), 1, 2, 1, velmo::pgWordSearch);
    if (especie.isNull()) return;
    Edit_Especie->setText(especie.toString());
    Edit_EspecieExit(sender);
}

// ---------------------------------------------------------------- instruction, species, account

bool TF_Instrucao_Titulo::InstrucaoAlteraEspecie() {
    // Goes by the code as it now stands in the field and asks the catalogue on each call, so it
    // does not depend on the field having been left.
    const qint64 codigo = numeroOuZero(Edit_Instrucao->text());
    if (codigo <= 0) return false;
    return leInstrucaoTela(QString::number(codigo)).campoModificacao == QLatin1String("I");
}

// Shows the daily interest and fine of a species while the instruction changes the species, and
// otherwise hides and empties them. The boxes are for display: b_confirmarClick reads the rates
// again for each line.
void TF_Instrucao_Titulo::ExibeMoraMulta(bool alteraEspecie, qint64 especie) {
    if (!alteraEspecie || especie <= 0) {
        pnlMoraMulta->setVisible(false);
        edtMoraDiaria->clear();
        edtMulta->clear();
        return;
    }
    pnlMoraMulta->setVisible(true);
    Sql s(Q_EspecieCobranca_SQL, {{"id", especie}});
    auto& q = s.Open();
    // An unknown species still shows the panel, with zero in both boxes.
    const bool existe = !q.IsEmpty();
    edtMoraDiaria->setText(rtl::FormatFloat(QStringLiteral(",0.00"),
                                            existe ? q.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).AsDecimal() : rtl::Decimal()));
    edtMulta->setText(rtl::FormatFloat(QStringLiteral(",0.00"), existe ? q.FieldByName(QStringLiteral("MULTA")).AsDecimal() : rtl::Decimal()));
}

void TF_Instrucao_Titulo::Edit_InstrucaoExit(QObject*) {
    // Reset first, so a blank or refused code does not keep the description of the one before.
    Lb_Instrucao->SetCaption(kNenhum);
    const QString codigo = Edit_Instrucao->text().trimmed();
    if (codigo.isEmpty()) return;
    const InstrucaoTela i = leInstrucaoTela(codigo);
    // No return follows, so the code relies on Recusa to leave the handler; the lines below take
    // the entry as found.
    if (!i.existe) Recusa(QStringLiteral("Instrução cobrança inválida !"), MsgDlgType::mtError, Edit_Instrucao);
    if (!i.permitida) {
        recusaSemPermissaoTela(i);
        return;
    }
    Lb_Instrucao->SetCaption(i.descricao);
    // Other instructions leave the species alone, so the species and account fields are emptied
    // and closed. Values typed for an earlier instruction would otherwise remain in fields that
    // preencheLinha reads.
    if (i.campoModificacao != QLatin1String("I")) {
        Edit_Especie->setEnabled(false);
        b_especie->setEnabled(false);
        Edit_Especie->clear();
        Lb_Especie->SetCaption(QString());
        EdtEmpresaLocal->clear();
        EdtContaCorrente->clear();
        pnlContaCorrente->setVisible(false);
        for (Label* l : {lblEmpresaLocal, lblContaCorrente, lblBanco, lblAgencia}) l->SetCaption(QString());
        FocaSePuder(ComboBox1);
    } else {
        Edit_Especie->setEnabled(true);
        b_especie->setEnabled(true);
        FocaSePuder(Edit_Especie);
    }
    ExibeMoraMulta(InstrucaoAlteraEspecie(), numeroOuZero(Edit_Especie->text()));
}

void TF_Instrucao_Titulo::Edit_EspecieExit(QObject*) {
    const QString especie = Edit_Especie->text().trimmed();
    if (especie.isEmpty()) Recusa(QStringLiteral("É necessário selecionar uma Espécie Cobrança!"), MsgDlgType::mtWarning, Edit_Especie);
    ExibeMoraMulta(InstrucaoAlteraEspecie(), numeroOuZero(especie));
    // Hidden first and shown again only for type "CO", so an unknown species or one of another
    // type does not keep the account panel of the species before.
    pnlContaCorrente->setVisible(false);
    bool numero = false;
    especie.toLongLong(&numero);
    QString descricao;
    if (numero) {
        Sql s(Q_EspecieCobranca_SQL, {{"id", especie}});
        auto& q = s.Open();
        if (!q.IsEmpty()) {
            descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
            if (q.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("CO")) pnlContaCorrente->setVisible(true);
        }
    }
    Lb_Especie->SetCaption(descricao);
    // In a goods return the species leads to the instruction, through its electronic-collection
    // setting. A null setting makes no choice and leaves the instruction as it is.
    if (devolucao && numero) {
        const QVariant eletronica = Sql(Q_CobrancaEletronica_SQL, {{"id", especie}}).Value();
        if (!eletronica.isNull()) escolheInstrucaoDevolucao(eletronica.toInt() == 1);
    }
}

// With pesquisa the search window opens first, and the chosen code is then checked in the same way
// as a typed one. Closing the window without a choice keeps the old text, which is checked again.
void TF_Instrucao_Titulo::ConfereEmpresaLocal(bool pesquisa) {
    if (pesquisa && b_pesquisaEmpresaLocal->isEnabled()) {
        auto* p = velmo::F_PesquisaGlobal.get();
        if (p) {
            p->Query->Close();
            p->Query->SetSql(u8Tela(PesquisaEmpresaLocal_SQL));
            p->ResultField = 1;
            p->WordSearch = false;
            const QVariant escolhida = p->Open();
            if (!escolhida.isNull()) EdtEmpresaLocal->setText(escolhida.toString());
        }
    }
    const QString codigo = EdtEmpresaLocal->text().trimmed();
    if (codigo.isEmpty()) return;
    bool numero = false;
    codigo.toLongLong(&numero);
    const QVariant nome = numero ? Sql(Q_EmpresaLocal_SQL, {{"codigo", codigo}}).Value() : QVariant();
    if (!nome.isNull()) {
        lblEmpresaLocal->SetCaption(nome.toString());
        // The title texts can depend on the local company through codigo_empresa_local, so the
        // list is searched again as soon as the code is accepted.
        B_PesquisaClick(B_Pesquisa);
        return;
    }
    atencaoTela(QStringLiteral("Empresa Local não cadastrada!"));
    lblEmpresaLocal->SetCaption(QString());
    FocaSePuder(EdtEmpresaLocal);
    // Comes last because it throws: message, caption and focus have to be done by then. When the
    // check runs on leaving the field, this also refuses the exit.
    rtl::Abort();
}

// Answers true only after contaCorrenteSelecionada has been loaded with an account. Species, the
// bank of the species and local company are checked in that order, since the account query needs
// bank and company as filters. It serves the field's exit, the search button and b_adicionaClick,
// which adds nothing when the answer is false.
bool TF_Instrucao_Titulo::ConfereContaCorrente(bool pesquisa) {
    const QString especie = Edit_Especie->text().trimmed();
    if (especie.isEmpty()) {
        atencaoTela(QStringLiteral("Informe a Epécie de Cobrança!"));
        focaCampo(*this, Edit_Especie);
        return false;
    }
    Sql se(Q_EspecieCobranca_SQL, {{"id", numeroOuZero(especie)}});
    auto& qe = se.Open();
    if (qe.IsEmpty()) {
        atencaoTela(QStringLiteral("Espécie de Cobrança não cadastrada!"));
        return false;
    }
    const QVariant banco = qe.FieldByName(QStringLiteral("CODIGO_BANCO")).Value();
    if (banco.isNull()) {
        atencaoTela(QStringLiteral("Banco não informado na Epécie de Cobrança!"));
        return false;
    }
    const QString local = EdtEmpresaLocal->text().trimmed();
    if (local.isEmpty()) {
        atencaoTela(QStringLiteral("Informe a Empresa Local!"), MB_ICONINFORMATION);
        return false;
    }
    // Opens the candidate accounts of this bank and company in the search window and gives the key
    // of the chosen one, or 0 when none was chosen.
    auto escolhe = [&](const QVariant& numero) -> qint64 {
        auto* p = velmo::F_PesquisaGlobal.get();
        if (!p) return 0;
        p->Query->Close();
        p->Query->SetSql(u8Tela(Q_ContasCandidatas_SQL));
        p->Query->ParamByName(QStringLiteral("banco")).setValue(banco);
        p->Query->ParamByName(QStringLiteral("empresa_local")).setValue(numeroOuZero(local));
        p->Query->ParamByName(QStringLiteral("numero")).setValue(numero);
        p->Query->ParamByName(QStringLiteral("chave")).setValue(0);
        p->ResultField = 7;
        p->WordSearch = false;
        const QVariant chave = p->Open();
        return chave.isNull() ? 0 : chave.toLongLong();
    };
    qint64 chave = 0;
    if (pesquisa && b_pesquisaContaCorrente->isEnabled()) {
        chave = escolhe(QVariant());
        // Closed without a choice: nothing changes.
        if (chave == 0) return false;
    }
    const QString numero = EdtContaCorrente->text().trimmed();
    if (!numero.isEmpty() || pesquisa) {
        // After the button the chosen key picks the account, so the typed number is not sent
        // along. For a typed number it is the other way round: the number is the filter and chave
        // is still 0.
        const QVariant filtroNumero = pesquisa ? QVariant() : QVariant(numero);
        Sql sc(Q_ContasCandidatas_SQL,
               {{"banco", banco}, {"empresa_local", numeroOuZero(local)}, {"numero", filtroNumero}, {"chave", chave}});
        auto& qc = sc.Open();
        const int linhas = qc.RecordCount();
        if (linhas == 0) {
            for (Label* l : {lblContaCorrente, lblBanco, lblAgencia}) l->SetCaption(QString());
            atencaoTela(QStringLiteral("Conta Corrente não cadastrada ou não pertence ao banco da Espécie de Cobrança!"));
            focaCampo(*this, EdtContaCorrente);
            return false;
        }
        // A single row settles the account. If two accounts share the typed number, the window
        // opens for a choice; closing it gives 0, and the test after carregaDados refuses a key of
        // 0 or less.
        if (linhas == 1) chave = qc.FieldByName(QStringLiteral("CHAVE")).AsInteger();
        else chave = escolhe(filtroNumero);
    } else {
        atencaoTela(QStringLiteral("Conta Corrente não Informada!\nPreenchimento obrigatório para Instruções de alteração de Espécie de Cobrança."));
        focaCampo(*this, EdtContaCorrente);
        return false;
    }
    contaCorrenteSelecionada->carregaDados(chave);
    if (contaCorrenteSelecionada->getSequencialContaCorrente() <= 0) return false;
    const TContaCorrente& c = *contaCorrenteSelecionada;
    lblContaCorrente->SetCaption(c.descricaoConta);
    lblBanco->SetCaption(QString::number(c.codigoBanco) + QStringLiteral(" - ") + c.nomeBanco);
    lblAgencia->SetCaption(c.codigoAgencia + QStringLiteral(" - ") + c.nomeAgencia);
    // Written back from the loaded row, so the field shows the number as stored, also when the
    // account was chosen in the window.
    EdtContaCorrente->setText(c.numeroConta);
    return true;
}

// ---------------------------------------------------------------- pending lines

void TF_Instrucao_Titulo::preparaLinha(bool complemento, const QString& tipoComplemento) {
    auto* d = F_Instrucao_Titulo_Detalhe.get();
    // The dialog is reused, so the mask and read-only state of the line before have to go first.
    d->DBEdit_Complemento->SetEditMask(QString());
    d->DBEdit_Complemento->SetReadOnly(false);
    // The complement is written straight into the current line, so insereLinha has to have opened
    // one before this method runs.
    auto& campoComplemento = Q_Instrucao->FieldByName(QStringLiteral("COMPLEMENTO"));
    if (complemento) {
        d->DBEdit_Complemento->setEnabled(true);
        SetColor(d->DBEdit_Complemento, clWindow());
        // "D" takes a date through a mask and "V" a fixed dot that cannot be typed over. With
        // another type the box stays open for free text.
        if (tipoComplemento == QLatin1String("D")) {
            d->DBEdit_Complemento->SetEditMask(QStringLiteral("99/99/0000"));
        } else if (tipoComplemento == QLatin1String("V")) {
            campoComplemento.SetAsString(QStringLiteral("."));
            d->DBEdit_Complemento->SetReadOnly(true);
        }
    } else {
        // An instruction without a complement stores a dot, so the column is not left empty, and
        // the box is closed.
        campoComplemento.SetAsString(QStringLiteral("."));
        d->DBEdit_Complemento->setEnabled(false);
        SetColor(d->DBEdit_Complemento, clMenu());
    }
}

// The new line joins the queue when it is posted; until then Cancel drops it.
void TF_Instrucao_Titulo::insereLinha() {
    Q_Instrucao->Append();
    Q_Instrucao->FieldByName(QStringLiteral("DATA")).SetValue(velmo::RetornaDataServidor().date());
}

// The current title's values and the screen's into the current line.
void TF_Instrucao_Titulo::preencheLinha(const QVariant& data, const QVariant& complemento, const QVariant& observacao) {
    // Q_Instrucao has to be in insert or edit and Q_Titulo on the wanted title. A null argument
    // leaves its field alone, so a call before the dialog keeps the date from insereLinha and the
    // complement from preparaLinha.
    auto& l = *Q_Instrucao;
    auto& t = *Q_Titulo;
    l.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(t.FieldByName(QStringLiteral("CHAVE")).Value());
    l.FieldByName(QStringLiteral("NUMERO_TITULO")).SetValue(t.FieldByName(QStringLiteral("NUMERO")).Value());
    // Looked up with FindField because a title text may lack this column; the other title columns
    // used here are required.
    if (auto* f = t.FindField(QStringLiteral("NUMERO_TITULO_BANCO"))) l.FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).SetValue(f->Value());
    l.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(t.FieldByName(QStringLiteral("VENCIMENTO")).Value());
    l.FieldByName(QStringLiteral("VALOR")).SetAsDecimal(t.FieldByName(QStringLiteral("VALOR")).AsDecimal());
    l.FieldByName(QStringLiteral("FAVORECIDO")).SetValue(t.FieldByName(QStringLiteral("FAVORECIDO")).Value());
    l.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).SetValue(numeroOuZero(Edit_Instrucao->text()));
    l.FieldByName(QStringLiteral("DESCRICAO_INSTRUCAO")).SetValue(descricaoLinha_);
    const QString especie = Edit_Especie->text().trimmed();
    // Null marks a plain line. b_confirmarClick splits the queue on it, so a species is stored
    // only when the instruction really changes the species, even if the field still holds text.
    l.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA"))
        .SetValue(alteraEspecieLinha_ && !especie.isEmpty() ? QVariant(numeroOuZero(especie)) : QVariant());
    // The visible panel decides, not the object: after a change to a species without an account,
    // contaCorrenteSelecionada can still hold the account picked before.
    l.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .SetValue(pnlContaCorrente->isVisibleTo(this) ? QVariant(contaCorrenteSelecionada->getSequencialContaCorrente()) : QVariant());
    if (!data.isNull()) l.FieldByName(QStringLiteral("DATA")).SetValue(data);
    if (!complemento.isNull()) l.FieldByName(QStringLiteral("COMPLEMENTO")).SetValue(complemento);
    if (!observacao.isNull()) l.FieldByName(QStringLiteral("OBSERVACAO")).SetValue(observacao);
}

// The remove and confirm buttons follow the queue, so this has to run after lines are added,
// removed or cleared.
void TF_Instrucao_Titulo::atualizaTotal() {
    Lb_Total->SetCaption(rtl::FormatFloat(QStringLiteral("0.00"), valor_total));
    const bool linhas = Q_Instrucao->Active() && !Q_Instrucao->IsEmpty();
    b_remove->setEnabled(linhas);
    b_confirmar->setEnabled(linhas);
}

void TF_Instrucao_Titulo::b_adicionaClick(QObject*) {
    if (!Q_Titulo->Active() || Q_Titulo->IsEmpty()) return;
    // 1. A species change needs its account first.
    if (pnlContaCorrente->isVisibleTo(this) && !ConfereContaCorrente(false)) return;
    // 2.
    const QString codigo = Edit_Instrucao->text().trimmed();
    // Read from the catalogue again, since a button can be pressed without Edit_InstrucaoExit
    // having run for the code now typed. Permission is checked again for the same reason.
    const InstrucaoTela i = leInstrucaoTela(codigo);
    if (!i.existe) Recusa(QStringLiteral("Instrução cobrança inválida !"), MsgDlgType::mtError, Edit_Instrucao);
    if (!i.permitida) {
        recusaSemPermissaoTela(i);
        return;
    }
    auto* d = F_Instrucao_Titulo_Detalhe.get();
    // A species change only for an instruction that changes the species: the field is enabled
    // from the screen's creation until the code is left, which a click on a button does not do.
    const bool alteraEspecie = Edit_Especie->isEnabled() && i.campoModificacao == QLatin1String("I");
    // Kept in members because preencheLinha needs both for each line and is not given the
    // catalogue entry.
    alteraEspecieLinha_ = alteraEspecie;
    descricaoLinha_ = i.descricao;
    const QString especie = Edit_Especie->text().trimmed();
    // 3.
    insereLinha();
    // Follows insereLinha because it may write the complement into the new line.
    preparaLinha(i.complemento, i.tipoComplemento);
    if (devolucao) Q_Instrucao->FieldByName(QStringLiteral("COMPLEMENTO")).SetAsString(complementoDevolucao());
    // With none or one marked, the grid's current row is the title to add, so placing the cursor
    // on a row is enough.
    std::vector<int> selecionados = DBGrid1->SelectedRecords();
    if (selecionados.size() < 2) {
        // 4. One title: the current row.
        preencheLinha(QVariant(), QVariant(), QVariant());
        if (alteraEspecie) {
            // A species change needs no dialog: with species 12 the line gets today's server date,
            // complement "12" and observation ".".
            preencheLinha(velmo::RetornaDataServidor().date(), especie, QStringLiteral("."));
        } else if (d->ShowModal() != mrOk) {
            // Dropping the appended line leaves the queue and the total as they were before the
            // click.
            Q_Instrucao->Cancel();
            atualizaTotal();
            return;
        }
        // Posted only if the line is still open, as it may already have been posted by the dialog.
        // The value is added to the total just after, while this line is still the current one.
        if (Q_Instrucao->Editing()) Q_Instrucao->Post();
        valor_total += Q_Instrucao->FieldByName(QStringLiteral("VALOR")).AsDecimal();
    } else {
        // 5. Several titles share one date, complement and observation.
        QVariant data, complemento, observacao;
        if (alteraEspecie) {
            data = velmo::RetornaDataServidor().date();
            complemento = especie;
            observacao = QStringLiteral(".");
        } else {
            // The dialog is shown once, on the line appended above; its three values are then
            // copied out for the loop to repeat on each title.
            if (d->ShowModal() != mrOk) {
                if (Q_Instrucao->Editing()) Q_Instrucao->Cancel();
                atualizaTotal();
                return;
            }
            data = Q_Instrucao->FieldByName(QStringLiteral("DATA")).Value();
            complemento = Q_Instrucao->FieldByName(QStringLiteral("COMPLEMENTO")).Value();
            observacao = Q_Instrucao->FieldByName(QStringLiteral("OBSERVACAO")).Value();
        }
        // Sorted so that the lines join the queue in the order of the title list, whatever order
        // the rows were marked in.
        std::sort(selecionados.begin(), selecionados.end());
        {
            // Keeps the grid from following the loop as it moves through the titles. The inner
            // block ends this before Montar_SQL_Titulo reopens the query.
            platform::db::ControlsOff semRepintar(*Q_Titulo);
            for (int registro : selecionados) {
                // Selected records count from 0 and SetRecNo from 1, so selected record 0 is
                // number 1.
                Q_Titulo->SetRecNo(registro + 1);
                // The first turn can use the line appended before the dialog. Once a line has been
                // posted the table is out of edit, and the next title gets a line of its own.
                if (!Q_Instrucao->Editing()) {
                    insereLinha();
                    preparaLinha(i.complemento, i.tipoComplemento);
                }
                preencheLinha(data, complemento, observacao);
                Q_Instrucao->Post();
                valor_total += Q_Instrucao->FieldByName(QStringLiteral("VALOR")).AsDecimal();
            }
        }
    }
    // The dialog's complement is writable again for the next line.
    d->DBEdit_Complemento->SetReadOnly(false);
    // Rebuilding takes the added titles out of the list. In a goods return the list stays as the
    // caller's text gave it.
    if (!devolucao) Montar_SQL_Titulo();
    atualizaTotal();
}

void TF_Instrucao_Titulo::b_removeClick(QObject*) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    // Subtracted before the delete, because afterwards the current line is another one or none.
    valor_total -= Q_Instrucao->FieldByName(QStringLiteral("VALOR")).AsDecimal();
    Q_Instrucao->Delete();
    // The rebuilt list shows the removed title again if the search still finds it. In a goods
    // return the list has not changed, so the cursor moves to the title of the line that is now
    // current.
    if (!devolucao) Montar_SQL_Titulo();
    else if (Q_Instrucao->Active() && !Q_Instrucao->IsEmpty())
        Q_Titulo->Locate(QStringLiteral("CHAVE"), Q_Instrucao->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
    atualizaTotal();
}

void TF_Instrucao_Titulo::b_confirmarClick(QObject*) {
    if (!Q_Instrucao->Active() || Q_Instrucao->IsEmpty()) return;
    if (devolucao) return confirmaDevolucao();
    // Read before the transaction: a setting that cannot be read must not spoil it.
    const bool moraPeloPercentual = configuracao("CALCULO_MORA") == QLatin1String("METODO_C");
    const bool multaPeloValor = configuracao("CALCULO_MULTA") == QLatin1String("METODO_C");
    platform::db::Database& db = platform::db::Database::byName(QStringLiteral("Data_Base"));
    {
        velmo::CursorAmpulheta ampulheta;
        platform::db::ControlsOff semRepintar(*Q_Instrucao, platform::db::ControlsOff::KeepRecord);
        // One transaction covers the whole queue, so an error in a later line does not leave the
        // earlier ones stored.
        platform::db::EmTransacao(db, [&] {
            // Plain lines go in together, in one statement, before the next species line and at
            // the end: their keys follow the order of the lines as one by one.
            LinhasSimples simples;
            for (Q_Instrucao->First(); !Q_Instrucao->Eof(); Q_Instrucao->Next()) {
                auto& l = *Q_Instrucao;
                const QVariant titulo = l.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value();
                const QVariant especie = l.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).Value();
                if (especie.isNull()) {
                    simples.junta(l);
                    continue;
                }
                simples.insere();
                // One read gives both the key of the new instruction and the data for the fine and
                // interest rule. The object has to live to the end of the turn, since q below
                // refers to its open query.
                auto linha = std::make_unique<Sql>(Q_LinhaEspecie_SQL, platform::db::Params{{"titulo", titulo}, {"especie", especie}});
                const qint64 chave = linha->Open().FieldByName(QStringLiteral("CHAVE")).AsInteger();
                insereInstrucao(chave);
                // 3. A title of origin "D" moving to a slip species of another bank takes the
                // species' fine and daily interest.
                auto& q = linha->query();
                // The instruction is already inserted here; each test that fails just skips the
                // update of the title.
                if (q.FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).IsNull()) continue;
                if (q.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("D")) continue;
                if (q.FieldByName(QStringLiteral("TIPO")).AsString() != QLatin1String("CO")) continue;
                // Compared as text, so two banks without a code count as the same and the title
                // keeps its rates.
                if (q.FieldByName(QStringLiteral("BANCO_TITULO")).AsString() == q.FieldByName(QStringLiteral("BANCO_ESPECIE")).AsString())
                    continue;
                const rtl::Decimal valor = q.FieldByName(QStringLiteral("VALOR")).AsDecimal();
                const rtl::Decimal percentualMora = q.FieldByName(QStringLiteral("PERCENTUAL_MORA_DIARIA")).AsDecimal();
                const rtl::Decimal multaEspecie = q.FieldByName(QStringLiteral("MULTA")).AsDecimal();
                const rtl::Decimal cem(100);
                // For a title of 1000.00 with 0.05 % a day, the interest is 1000 x 0.05 / 100 =
                // 0.50; under METODO_C 0.05 is stored instead. A fine of 2 % is stored as 2, or
                // under METODO_C as 1000 x 2 / 100 = 20.00.
                const rtl::Decimal mora = moraPeloPercentual ? percentualMora : (valor * percentualMora).divide(cem, 4);
                const rtl::Decimal multa = multaPeloValor ? (valor * multaEspecie).divide(cem, 4) : multaEspecie;
                // The decimals are bound as text, so they do not pass through a binary floating
                // type on the way.
                Sql(Upd_TituloMoraMulta_SQL, {{"multa", multa.toString()}, {"mora_diaria", mora.toString()}, {"titulo", titulo}}).Exec();
            }
            simples.insere();
        });
    }
    // Reached only when the transaction went through; after an error the queue stays on screen and
    // can be confirmed again.
    Atualiza_Dados();
    b_confirmar->setEnabled(false);
    b_remove->setEnabled(false);
    FocaSePuder(Edit_Instrucao);
    MessageDlg(QStringLiteral("Operação confirmada !"), MsgDlgType::mtInformation, mbOK);
}

namespace {
// A value of a line as the server's array takes it: a date or time in ISO form, empty for none.
QString textoDaLinha(const QVariant& v) {
    if (v.isNull()) return {};
    // Dates are written out in a fixed year-month-day form, because the server reads them from
    // text and must not depend on the workstation's regional format.
    if (v.typeId() == QMetaType::QDate) return v.toDate().toString(Qt::ISODate);
    if (v.typeId() == QMetaType::QDateTime) return v.toDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return v.toString();
}
}  // namespace

// The lists run in step: the same position in each belongs to the same line. A call therefore has
// to add one entry to each list, an empty text when there is no value, or later lines would take
// each other's data.
void TF_Instrucao_Titulo::LinhasSimples::junta(platform::db::DataSet& l) {
    const qint64 conta = l.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger();
    codigos << textoDaLinha(l.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value());
    titulos << textoDaLinha(l.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
    datas << textoDaLinha(l.FieldByName(QStringLiteral("DATA")).Value());
    complementos << textoDaLinha(l.FieldByName(QStringLiteral("COMPLEMENTO")).Value());
    observacoes << textoDaLinha(l.FieldByName(QStringLiteral("OBSERVACAO")).Value());
    // A null account reads as 0 and goes into the list as empty text, so 0 is not stored as a key.
    contas << (conta != 0 ? QString::number(conta) : QString());
}

// Sends the gathered lines as one statement with an array for each column, gives back the keys it
// returns and empties the lists. Without that last step the next batch would insert the same lines
// again.
std::vector<qint64> TF_Instrucao_Titulo::LinhasSimples::insere() {
    std::vector<qint64> chaves;
    // Nothing has been gathered when, for example, two species lines follow each other; no
    // statement is run then.
    if (codigos.isEmpty()) return chaves;
    using platform::db::ArrayText;
    Sql linhas(Ins_InstrucoesTitulo_SQL, {{"codigos", ArrayText(codigos)}, {"titulos", ArrayText(titulos)}, {"datas", ArrayText(datas)},
                                          {"complementos", ArrayText(complementos)}, {"observacoes", ArrayText(observacoes)},
                                          {"contas", ArrayText(contas)}});
    auto& q = linhas.Open();
    for (q.First(); !q.Eof(); q.Next()) chaves.push_back(q.Fields(0).AsInteger());
    *this = LinhasSimples();
    return chaves;
}

// Stores the queue's current line under a key the caller has already obtained. It serves the
// species lines; plain lines go through LinhasSimples.
void TF_Instrucao_Titulo::insereInstrucao(qint64 chave) {
    auto& l = *Q_Instrucao;
    // A null account reads as 0, and 0 is sent on as null below.
    const qint64 conta = l.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger();
    Sql(Ins_InstrucaoTitulo_SQL, {{"sequencial_instrucao_receber", chave},
                                  {"codigo_instrucao_cobranca", l.FieldByName(QStringLiteral("CODIGO_INSTRUCAO_COBRANCA")).Value()},
                                  {"sequencial_titulo_receber", l.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value()},
                                  {"data", l.FieldByName(QStringLiteral("DATA")).Value()},
                                  {"complemento", l.FieldByName(QStringLiteral("COMPLEMENTO")).Value()},
                                  {"observacao", l.FieldByName(QStringLiteral("OBSERVACAO")).Value()},
                                  {"seq_conta_corrente", conta != 0 ? QVariant(conta) : QVariant()}})
        .Exec();
}

// Puts the screen back to its start after a confirmation. The queue is emptied before
// atualizaTotal runs, which then shows zero and disables the remove and confirm buttons.
void TF_Instrucao_Titulo::Atualiza_Dados() {
    Q_Instrucao->Close();
    Q_Instrucao->Open();
    valor_total = rtl::Decimal();
    Edit_Instrucao->clear();
    Edit_Especie->clear();
    Lb_Instrucao->SetCaption(QString());
    Lb_Especie->SetCaption(QString());
    EdtEmpresaLocal->clear();
    EdtContaCorrente->clear();
    for (Label* l : {lblEmpresaLocal, lblContaCorrente, lblBanco, lblAgencia}) l->SetCaption(QString());
    edtMoraDiaria->clear();
    edtMulta->clear();
    pnlContaCorrente->setVisible(false);
    atualizaTotal();
}

// ---------------------------------------------------------------- goods return

namespace instrucao_tela {
// The cast makes the comparison numeric whether the caller's code is bound as text or as a number.
const char Q_DescricaoInstrucao_SQL[] =
    "SELECT descricao FROM velmo_fin.instrucao_cobranca WHERE codigo_instrucao = CAST(:codigo AS numeric)";
}  // namespace instrucao_tela
using namespace instrucao_tela;

void TF_Instrucao_Titulo::InstrucaoDevolucao(const velmo::telas::InstrucaoDevolucao& pedido) {
    // Set before the screen is shown: FormShow tests it to keep the list and caption made here,
    // and the search, add, remove and confirm steps take their goods-return path by it.
    devolucao = true;
    Q_Titulo->Close();
    sqlDevolucao_ = pedido.sqlTitulos;
    Q_Titulo->SetSql(pedido.sqlTitulos);
    Q_Titulo->ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).setValue(pedido.sequencialPedido);
    Q_Titulo->Open();
    for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, B_Pesquisa}) w->setEnabled(false);
    // travaSelecao also closes the company, the period and the select-all button, so the user
    // cannot change which titles take part through them.
    if (pedido.travaSelecao)
        for (QWidget* w : std::initializer_list<QWidget*>{CheckBox1, DBLookupComboBox1, b_seleciona}) w->setEnabled(false);
    // A request without a code leaves the instruction field as it is; the species can still lead
    // to one in Edit_EspecieExit.
    if (pedido.codigoInstrucao.isNull()) return;
    Edit_Instrucao->setText(pedido.codigoInstrucao.toString());
    // The description is read directly and not through Edit_InstrucaoExit, so no refusal or change
    // of focus happens at this point. Existence and permission are checked when a line is added.
    Lb_Instrucao->SetCaption(platform::db::Sql(QString::fromUtf8(Q_DescricaoInstrucao_SQL)).Bind("codigo", pedido.codigoInstrucao).Text());
}

// Registers two modal screens under their keys. Each entry pairs a function that creates the form
// with the method that receives a goods-return request, so a caller needs the key and the request
// but not the form's class. It has to run before either screen is asked for by key.
void RegistraInstrucaoRecebimento() {
    using platform::ui::ScreenDef;
    using platform::ui::ScreenRegistry;
    ScreenRegistry::Register(ScreenDef{velmo::telas::kInstrucaoTitulo,
                                       [](platform::ui::Form* dono) { return platform::ui::Form::Create<TF_Instrucao_Titulo>(dono); },
                                       platform::ui::ModalRule::Modal, {}}
                                 .Takes(&TF_Instrucao_Titulo::InstrucaoDevolucao));
    ScreenRegistry::Register(ScreenDef{velmo::telas::kRecebimentoTitulo,
                                       [](platform::ui::Form* dono) { return platform::ui::Form::Create<TF_Recebimento_Titulo>(dono); },
                                       platform::ui::ModalRule::Modal, {}}
                                 .Takes(&TF_Recebimento_Titulo::BaixaDevolucao));
}

}  // namespace receivables
