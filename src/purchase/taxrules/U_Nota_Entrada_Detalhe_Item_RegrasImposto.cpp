/*
 * Fills two modal dialogs, each through its own ChamaTela. The rule viewer binds captions and
 * values to three queries once, at construction, so a call only reopens the queries with new keys.
 * The notice runs no query: it reads two datasets handed over through Dados and rebuilds its
 * labels at each call, then hides the groups that do not apply. Dados therefore has to come before
 * the notice's ChamaTela, and its datasets must stay alive until that call returns.
 */
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "frame/MontagemTela.h"
#include "platform/ui/Screens.h"
#include "purchase/taxrules/U_RegraImpostoEntrada_SQL.h"

namespace purchase::taxrules {

using namespace platform::ui;

namespace {

// For texts with accented letters, such as "Alíquota", which fromLatin1 would turn into two wrong
// characters per accent. Field names are plain ASCII and go through fromLatin1.
QString utf8(const char* t) { return QString::fromUtf8(t); }

// One line of a rule's group. The pointers refer to string literals, so nothing here is owned or
// freed.
struct Linha {
    const char* rotulo;
    const char* campo;
    // Right-aligns the value and does nothing else; the number format comes from formataTaxas,
    // which has its own list of fields.
    bool taxa = false;
};

// One rule shown as a record: a caption and its value a line.
void montaRegistro(GroupBox* g, DataSource* ds, std::initializer_list<Linha> linhas) {
    // The layout and the widgets below all get the group as parent, so Qt destroys them with it.
    auto* grade = new QGridLayout(g);
    grade->setContentsMargins(6, 14, 6, 4);
    grade->setVerticalSpacing(2);
    int l = 0;
    for (const Linha& x : linhas) {
        grade->addWidget(new Label(g, {}, utf8(x.rotulo)), l, 0);
        // Named after the field, as in DBText_CODIGO_NCM. That name occurs in all three groups, so
        // a search by name has to start from the group and not from the form.
        auto* v = new DBText(g, QStringLiteral("DBText_") + QString::fromLatin1(x.campo), ds, QString::fromLatin1(x.campo));
        if (x.taxa) v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        v->setMinimumWidth(90);
        // The row number advances only here, after caption and value have both been placed on the
        // same row.
        grade->addWidget(v, l++, 1);
    }
    // After the loop l is the first free row, and giving it the stretch pushes the lines to the
    // top. The nine IPI lines take rows 0 to 8, and row 9 absorbs the spare height.
    grade->setRowStretch(l, 1);
    grade->setColumnStretch(1, 1);
}

// A name the query does not return is skipped, because FindField gives null for it. The format
// fixes two decimals, so 7.5 gains a trailing zero and 0 still shows its digits.
void formataTaxas(platform::db::DataSet& q, std::initializer_list<const char*> campos) {
    for (const char* c : campos)
        if (auto* f = q.FindField(QString::fromLatin1(c))) f->DisplayFormat = QStringLiteral("#,0.00");
}

}  // namespace

TF_Nota_Entrada_Detalhe_Item_RegrasImposto::TF_Nota_Entrada_Detalhe_Item_RegrasImposto(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_Nota_Entrada_Detalhe_Item_RegrasImposto"));
    setWindowTitle(QStringLiteral("Regras de Impostos"));
    Q_ICMS = velmo::CriaConsulta(this, "Q_ICMS", Q_RegraICMS_SQL);
    Q_IPI = velmo::CriaConsulta(this, "Q_IPI", Q_RegraIPI_SQL);
    Q_PISCOFINS = velmo::CriaConsulta(this, "Q_PISCOFINS", Q_RegraPISCOFINS_SQL);
    // Formats are set on each open rather than once here, because ChamaTela closes and reopens the
    // queries for every item shown.
    Q_ICMS->AfterOpen = [](platform::db::DataSet& q) {
        formataTaxas(q, {"ALIQUOTA", "ALIQUOTA_REDUCAO", "PERC_ST_INTERNO", "PERC_ST_MVA", "PERC_ST_REDUCAO", "ALIQUOTA_DIFERIMENTO",
                         "ALIQUOTA_DIFERENCIAL", "ALIQUOTA_ORIGEM", "ALIQUOTA_ICMS_INTERNO"});
    };
    Q_IPI->AfterOpen = [](platform::db::DataSet& q) { formataTaxas(q, {"ALIQUOTA"}); };
    Q_PISCOFINS->AfterOpen = [](platform::db::DataSet& q) { formataTaxas(q, {"ALIQUOTA_PIS", "ALIQUOTA_COFINS", "CREDITO_PRESUMIDO"}); };
    auto* v = new QVBoxLayout(this);
    auto* grupos = new QHBoxLayout;
    v->addLayout(grupos, 1);
    grpICMS = new GroupBox(this, QStringLiteral("grpICMS"), QStringLiteral(" ICMS "));
    grpIPI = new GroupBox(this, QStringLiteral("grpIPI"), QStringLiteral(" IPI "));
    grpPISCOFINS = new GroupBox(this, QStringLiteral("grpPISCOFINS"), QStringLiteral(" PIS/COFINS "));
    for (GroupBox* g : {grpICMS, grpIPI, grpPISCOFINS}) grupos->addWidget(g, 1);
    // Each group has its own source over its own query, so names such as ALIQUOTA and CODIGO_NCM
    // can repeat between groups without mixing their values.
    montaRegistro(grpICMS, new DataSource(this, QStringLiteral("DS_ICMS"), Q_ICMS),
                  {{"Regra", "ID_PARAMETRO_IMP_ENT_ICMS"}, {"Categoria", "DESCRICAO_CATEGORIA"}, {"UF Origem", "UF_ORIGEM"},
                   {"UF Destino", "UF_DESTINO"}, {"Natureza", "DESCRICAO_NATUREZA"}, {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"},
                   {"NCM", "CODIGO_NCM"}, {"Data Inicial", "DATA_INICIAL"}, {"Data Final", "DATA_FINAL"}, {"CFOP", "CODIGO_NATUREZA_OPERACAO"},
                   {"CST", "CODIGO_SITUACAO_TRIBUTARIA"}, {"Monofásica", "MONOFASICA"}, {"Alíquota", "ALIQUOTA", true},
                   {"Alíquota Redução", "ALIQUOTA_REDUCAO", true}, {"ST Interno", "PERC_ST_INTERNO", true}, {"ST MVA", "PERC_ST_MVA", true},
                   {"ST Redução", "PERC_ST_REDUCAO", true}, {"Diferimento", "ALIQUOTA_DIFERIMENTO", true},
                   {"Diferencial Alíquota", "ALIQUOTA_DIFERENCIAL", true}, {"Alíquota Origem", "ALIQUOTA_ORIGEM", true},
                   {"Alíquota ICMS Interno", "ALIQUOTA_ICMS_INTERNO", true}, {"Formato ICMS ST Retido", "FORMATO_ICMS_ST_RETIDO"},
                   {"Forma Cálculo DIFAL", "DESCRICAO_DIFAL_FORMA_CALCULO"}, {"Motivo Redução ad rem", "DESCRICAO_MOTREDADREM"},
                   {"Percentual Destino", "PERCENTUAL_DESTINO", true}, {"ad rem Retido Anteriormente", "ADREMICMSRET", true}});
    montaRegistro(grpIPI, new DataSource(this, QStringLiteral("DS_IPI"), Q_IPI),
                  {{"Regra", "ID_PARAMETRO_IMP_ENT_IPI"}, {"Categoria", "DESCRICAO_CATEGORIA"}, {"Fornecedor", "RAZAO_SOCIAL"},
                   {"CNPJ/CPF", "CGC"}, {"NCM", "CODIGO_NCM"}, {"Data Inicial", "DATA_INICIAL"}, {"Data Final", "DATA_FINAL"},
                   {"CST", "CODIGO_SITUACAO_TRIBUTARIA"}, {"Alíquota", "ALIQUOTA", true}});
    montaRegistro(grpPISCOFINS, new DataSource(this, QStringLiteral("DS_PISCOFINS"), Q_PISCOFINS),
                  {{"Regra", "ID_PARAMETRO_IMP_ENT_PISCOFINS"}, {"Categoria", "DESCRICAO_CATEGORIA"}, {"Fornecedor", "RAZAO_SOCIAL"},
                   {"CNPJ/CPF", "CGC"}, {"NCM", "CODIGO_NCM"}, {"Enquadramento", "DESCRICAO_ENQUADRAMENTO"},
                   {"Data Inicial", "DATA_INICIAL"}, {"Data Final", "DATA_FINAL"}, {"Base de Crédito", "CODIGO_BASE_CREDITO"},
                   {"Tipo de Crédito", "CODIGO_TIPO_CREDITO"}, {"CST", "CODIGO_SITUACAO_TRIBUTARIA"}, {"Alíquota PIS", "ALIQUOTA_PIS", true},
                   {"Alíquota COFINS", "ALIQUOTA_COFINS", true}, {"Crédito Presumido", "CREDITO_PRESUMIDO", true}});
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    B_Sair = new Button(this, QStringLiteral("B_Sair"), QStringLiteral("&Sair"));
    // A button with a modal result ends ShowModal, which lets ChamaTela go on to close the
    // queries.
    B_Sair->ModalResult = mrCancel;
    rodape->addWidget(B_Sair);
    v->addLayout(rodape);
    // Wide enough for a category's full name in each of the three groups.
    resize(1280, 620);
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::ChamaTela(qint64 ID_ParametroICMS, qint64 ID_ParametroIPI, qint64 ID_ParametroPISCOFINS) {
    vID_ParametroICMS = ID_ParametroICMS;
    vID_ParametroIPI = ID_ParametroIPI;
    vID_ParametroPISCOFINS = ID_ParametroPISCOFINS;
    // One loop can serve the three queries because each names its key parameter ID_PARAMETRO. The
    // pairs hold copies of the query pointers and keys.
    for (const auto& [q, chave] : {std::pair{Q_ICMS, vID_ParametroICMS}, std::pair{Q_IPI, vID_ParametroIPI},
                                   std::pair{Q_PISCOFINS, vID_ParametroPISCOFINS}}) {
        // The parameter is changed while the query is closed, so that Open runs with the new key
        // instead of keeping the rows of the previous item.
        q->Close();
        q->ParamByName(QStringLiteral("ID_PARAMETRO")).setValue(chave);
        q->Open();
    }
    // Blocks until the dialog is left. The queries must stay open meanwhile, since the value
    // labels read from them; they are closed only afterwards.
    ShowModal();
    for (platform::db::Query* q : {Q_ICMS, Q_IPI, Q_PISCOFINS}) q->Close();
}

void TF_Nota_Entrada_Detalhe_Item_RegrasImposto::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    // Shares the width between the groups, with 50 pixels more for ICMS, which has the longest
    // list. At the initial 1280: (1280 - 100) / 3 = 393 in integer division, less 30 is 363, and
    // ICMS gets 413. Together that is 1139, which leaves 141 for margins and gaps, so these
    // minimums do not pin the window at its present width.
    const int largura = (width() - 100) / 3 - 30;
    grpIPI->setMinimumWidth(largura);
    grpPISCOFINS->setMinimumWidth(largura);
    grpICMS->setMinimumWidth(largura + 50);
}

// ---- The rules not found.

TF_MsgRegraNaoLocalizada::TF_MsgRegraNaoLocalizada(Form* owner) : Form(owner) {
    setObjectName(QStringLiteral("F_MsgRegraNaoLocalizada"));
    setWindowTitle(utf8("ATENÇÃO"));
    auto* v = new QVBoxLayout(this);
    lblAviso = new Label(this, QStringLiteral("lblAviso"),
                         utf8("Não foram localizadas todas as Regras de Impostos necessárias para realizar a entrada desse produto."));
    lblAviso->setWordWrap(true);
    SetFontColor(lblAviso, Qt::red);
    v->addWidget(lblAviso);
    grpItem = new GroupBox(this, QStringLiteral("grpItem"), utf8(" Ítem da Nota Entrada "));
    grpICMS = new GroupBox(this, QStringLiteral("grpICMS"), utf8(" Regra de ICMS não localizada "));
    grpIPI = new GroupBox(this, QStringLiteral("grpIPI"), utf8(" Regra de IPI não localizada "));
    grpPISCOFINS = new GroupBox(this, QStringLiteral("grpPISCOFINS"), utf8(" Regra de PIS/COFINS não localizada "));
    for (GroupBox* g : {grpItem, grpICMS, grpIPI, grpPISCOFINS}) {
        // The grids start empty and belong to their groups. ChamaTela casts each group's layout to
        // QGridLayout without a check, so another layout type here would break it.
        new QGridLayout(g);
        v->addWidget(g);
    }
    auto* rodape = new QHBoxLayout;
    rodape->addStretch(1);
    B_OK = new Button(this, QStringLiteral("B_OK"), QStringLiteral("OK"));
    B_OK->ModalResult = mrOk;
    rodape->addWidget(B_OK);
    v->addLayout(rodape);
    // The dialog follows its layout's size hint and cannot be resized by hand, so it shrinks when
    // ChamaTela hides groups.
    v->setSizeConstraint(QLayout::SetFixedSize);
}

Label* TF_MsgRegraNaoLocalizada::texto(GroupBox* g, const char* nome) { return g->findChild<Label*>(QString::fromLatin1(nome)); }

// Keeps only the pointers; the caller still owns both datasets. Their values are read in
// ChamaTela, from whichever row is current then. Either may be null, and its values then come out
// blank.
void TF_MsgRegraNaoLocalizada::Dados(const platform::db::DataSet* cabecalho, const platform::db::DataSet* item) {
    cabecalho_ = cabecalho;
    item_ = item;
}

void TF_MsgRegraNaoLocalizada::ChamaTela(bool FaltaICMS, bool FaltaIPI, bool FaltaPISCOFINS) {
    // A missing dataset or field gives an empty text instead of a failure. The const_cast is there
    // to call FindField on a const dataset; the field is only read.
    auto valor = [](const platform::db::DataSet* d, const char* c) -> QString {
        auto* f = d ? const_cast<platform::db::DataSet*>(d)->FindField(QString::fromLatin1(c)) : nullptr;
        return f ? f->DisplayText() : QString();
    };
    // Falls back to 0, a code that the range tests below turn into a blank name.
    auto numero = [](const platform::db::DataSet* d, const char* c) {
        auto* f = d ? const_cast<platform::db::DataSet*>(d)->FindField(QString::fromLatin1(c)) : nullptr;
        return f ? int(f->AsInteger()) : 0;
    };
    // Position 0 is a filler, so that the codes, which start at 1, index the tables directly:
    // nature 3 is "Operador Logístico" and framing 2 is "Simples Nacional".
    static const char* const naturezas[] = {"", "Distribuidor", "Fabricante", "Operador Logístico", "Importador"};
    static const char* const enquadramentos[] = {"", "Consumidor", "Simples Nacional"};
    const int n = numero(cabecalho_, "NATUREZA_ESTABELECIMENTO"), e = numero(cabecalho_, "ENQUADRAMENTO");
    // The range tests guard the array access: a nature of 0 or 5 gives a blank text instead of
    // reading outside the table. A longer table needs its upper bound raised here as well.
    const QString natureza = utf8(n >= 1 && n <= 4 ? naturezas[n] : ""), enquadramento = utf8(e >= 1 && e <= 2 ? enquadramentos[e] : "");
    const QString fornecedor = valor(cabecalho_, "CODIGO_FORNECEDOR") + QStringLiteral(" - ") + valor(cabecalho_, "RAZAO_SOCIAL_FORNECEDOR");
    const QString ncm = valor(item_, "CODIGO_NCM");
    // Rebuilds a group from nothing, so showing the dialog again does not stack new labels on the
    // old ones.
    auto preenche = [](GroupBox* g, std::initializer_list<std::pair<const char*, QString>> linhas) {
        auto* grade = static_cast<QGridLayout*>(g->layout());
        // Taking item 0 moves the next one into its place, until null ends the loop. takeAt hands
        // over only the layout item; the label is still a child of the group and would stay on
        // screen, so it is deleted too, and before the item that leads to it.
        while (QLayoutItem* it = grade->takeAt(0)) {
            delete it->widget();
            delete it;
        }
        int l = 0;
        for (const auto& [rotulo, texto] : linhas) {
            grade->addWidget(new Label(g, {}, QString::fromUtf8(rotulo)), l, 0);
            grade->addWidget(new Label(g, {}, texto), l++, 1);
        }
        grade->setColumnStretch(1, 1);
    };
    preenche(grpItem, {{"Data Entrada", valor(cabecalho_, "DATA_ENTRADA")},
                       {"Categoria", valor(cabecalho_, "SEQUENCIAL_CATEGORIA_ENTRADA") + QStringLiteral(" - ") +
                                         valor(cabecalho_, "NOME_CATEGORIA")},
                       {"Material", valor(item_, "CODIGO_MATERIAL") + QStringLiteral(" - ") + valor(item_, "NOME_MATERIAL")}});
    // The origin is the state of the supplier or client in the header and the destination is the
    // company's own state. All groups are filled, even those about to be hidden, so no text from
    // an earlier call survives.
    preenche(grpICMS, {{"UF Origem", valor(cabecalho_, "UF_CLIENTE_FORNECEDOR")},
                       {"UF Destino", valor(cabecalho_, "UF_EMPRESA")},
                       {"Natureza", natureza},
                       {"Enquadramento", enquadramento},
                       {"NCM", ncm}});
    preenche(grpIPI, {{"Fornecedor", fornecedor}, {"NCM", ncm}});
    preenche(grpPISCOFINS, {{"Fornecedor", fornecedor}, {"NCM", ncm}, {"Enquadramento", enquadramento}});
    // Set before ShowModal, so the fixed-size layout measures only the groups that will be seen.
    // With all three false, just the warning and the item group remain.
    grpICMS->setVisible(FaltaICMS);
    grpIPI->setVisible(FaltaIPI);
    grpPISCOFINS->setVisible(FaltaPISCOFINS);
    ShowModal();
}

// Both factories pass only the owner. The created dialogs have no data yet: the viewer gets its
// keys through ChamaTela, and the notice needs Dados first.
void RegistraRegrasImposto() {
    ScreenRegistry::Register({QStringLiteral("TF_Nota_Entrada_Detalhe_Item_RegrasImposto"),
                              [](Form* dono) -> Form* { return Form::Create<TF_Nota_Entrada_Detalhe_Item_RegrasImposto>(dono); }});
    ScreenRegistry::Register({QStringLiteral("TF_MsgRegraNaoLocalizada"),
                              [](Form* dono) -> Form* { return Form::Create<TF_MsgRegraNaoLocalizada>(dono); }});
}

}  // namespace purchase::taxrules
