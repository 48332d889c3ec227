/*
 * Builds the dialog's two groups in code and refills them whenever it is shown: the company's
 * parameters first, then the cargo nature's fixed codes, then the exit checks, then the choice of
 * visible groups. A code that is typed, searched or filled by default goes through the same exit
 * methods, which look up its description. With a unified chart of accounts, the account of one
 * side also decides what that side's cost object may be, and pagar_ and receber_ keep the outcome
 * for the next search. The current bill, the company and the due dates come from the global
 * F_Fretes_CTRC, and OK writes the results back there.
 */
#include "freight/U_Fretes_CTRC_Titulo.h"

#include "frame/U_ContaContabil.h"
#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Fretes_CTRC_Titulo_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"

namespace freight {

using namespace platform::ui;
using platform::db::Sql;

// Set by the constructor, so it refers to the dialog built last.
platform::ui::GlobalForm<TF_Fretes_CTRC_Titulo> F_Fretes_CTRC_Titulo;

namespace {

// The payable panel is 160 high, so the receivable side alone needs 399 - 160 = 239.
constexpr int kAlturaCompleta = 399, kAlturaSoPagar = 242, kAlturaSoReceber = 239;

// A code typed in a field: null when it is no whole number (no register has such a code).
QVariant numero(const QString& texto) {
    // Blanks around the number are accepted: " 12 " gives 12, while "", "12a" and a number too
    // large for long long give null.
    bool ok = false;
    const long long v = texto.trimmed().toLongLong(&ok);
    return ok ? QVariant(v) : QVariant();
}

// A null of a numeric type would turn into "0", which looks like a code, so null is made an empty
// text here.
QString textoDe(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }

// Narrows to int, which is enough for the flag columns read here; codes stay variants or long
// long.
int inteiro(platform::db::Query& q, const char* coluna) { return int(q.FieldByName(QString::fromLatin1(coluna)).AsInteger()); }

// A label at x 8 is 110 wide and ends at 118, just before the fields, which start at 120. Captions
// are read as UTF-8 because of their accents; control names are plain ASCII.
Label* rotulo(QWidget* pai, const char* nome, const char* texto, int x, int y) {
    auto* l = new Label(pai, QString::fromLatin1(nome), QString::fromUtf8(texto));
    l->setGeometry(x, y, 110, 18);
    return l;
}

DateEdit* campoData(QWidget* pai, const char* nome, int x, int y) {
    auto* d = new DateEdit(pai, QString::fromLatin1(nome));
    d->setGeometry(x, y, 100, 22);
    return d;
}

Memo* memo(QWidget* pai, const char* nome, int x, int y, int w, int h) {
    auto* m = new Memo(pai, QString::fromLatin1(nome));
    m->SetMaxLength(1024);
    m->setGeometry(x, y, w, h);
    return m;
}

// The nature's fixed code, or the field open to the user.
void fixaPelaNatureza(TF_Fretes_CTRC_Titulo::CampoCodigo& c, const QVariant& fixo) {
    // With no fixed code the text is left alone, so the company's default set earlier survives.
    // Both cases set the enabled state and the colour, which releases a lock left by a bill shown
    // before. Disabling the button also stops F3, since the key handler tests it.
    const bool fixado = !fixo.isNull();
    if (fixado) c.Codigo->setText(fixo.toString());
    c.Codigo->setEnabled(!fixado);
    SetColor(c.Codigo, fixado ? clMenu() : clWindow());
    c.Botao->setEnabled(!fixado);
}

}  // namespace

// Only creates and wires the controls; the values come in FormShow, because the current bill may
// differ at each showing.
TF_Fretes_CTRC_Titulo::TF_Fretes_CTRC_Titulo(Form* owner) : TFilter(owner) {
    setObjectName(QStringLiteral("F_Fretes_CTRC_Titulo"));
    const QString titulo = QStringLiteral("Informações para o Título");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_Fretes_CTRC_Titulo = this;
    resize(556, kAlturaCompleta);

    Panel_Pagar = new Panel(Panel_Client, QStringLiteral("Panel_Pagar"));
    Panel::SetAlign(Panel_Pagar, Align::Top);
    Panel_Pagar->resize(556, 160);
    // The groups stand off the window's edges, so their captions have room.
    Panel_Pagar->setContentsMargins(6, 4, 6, 0);
    GroupBox_Pagar = new GroupBox(Panel_Pagar, QStringLiteral("GroupBox_Pagar"), QStringLiteral("Título a Pagar"));
    Panel::SetAlign(GroupBox_Pagar, Align::Client);
    rotulo(GroupBox_Pagar, "Label_ObjetoCustoPagar", "Objeto de Custo", 8, 22);
    ObjetoCustoPagar = campo(GroupBox_Pagar, QStringLiteral("ObjetoCustoPagar"), 20, 70);
    rotulo(GroupBox_Pagar, "Label_ObservacaoPagar", "Observação", 8, 50);
    Memo_ObservacaoPagar = memo(GroupBox_Pagar, "Memo_ObservacaoPagar", 120, 48, 410, 44);
    Label_VencimentoPagar = rotulo(GroupBox_Pagar, "Label_VencimentoPagar", "Vencimento", 8, 100);
    VencimentoPagar = campoData(GroupBox_Pagar, "VencimentoPagar", 120, 98);
    rotulo(GroupBox_Pagar, "Label_ContaPagar", "Conta Contábil", 8, 128);
    ContaPagar = campo(GroupBox_Pagar, QStringLiteral("ContaPagar"), 126, 70);

    // Takes whatever room the top panel leaves, so hiding the payable side moves this group up
    // without repositioning its controls.
    Panel_Receber = new Panel(Panel_Client, QStringLiteral("Panel_Receber"));
    Panel::SetAlign(Panel_Receber, Align::Client);
    Panel_Receber->setContentsMargins(6, 4, 6, 4);
    GroupBox_Receber = new GroupBox(Panel_Receber, QStringLiteral("GroupBox_Receber"), QStringLiteral("Título a Receber"));
    Panel::SetAlign(GroupBox_Receber, Align::Client);
    rotulo(GroupBox_Receber, "Label_ObjetoCustoReceber", "Objeto de Custo", 8, 22);
    ObjetoCustoReceber = campo(GroupBox_Receber, QStringLiteral("ObjetoCustoReceber"), 20, 70);
    rotulo(GroupBox_Receber, "Label_EspecieCobranca", "Espécie Cobrança", 8, 50);
    EspecieCobranca = campo(GroupBox_Receber, QStringLiteral("EspecieCobranca"), 48, 70);
    rotulo(GroupBox_Receber, "Label_VencimentoReceber", "Vencimento", 8, 78);
    VencimentoReceber = campoData(GroupBox_Receber, "VencimentoReceber", 120, 76);
    rotulo(GroupBox_Receber, "Label_ObservacaoReceber", "Observação", 8, 104);
    Memo_ObservacaoReceber = memo(GroupBox_Receber, "Memo_ObservacaoReceber", 120, 102, 410, 44);
    Label_ContaReceber = rotulo(GroupBox_Receber, "Label_ContaReceber", "Conta Contábil", 8, 154);
    ContaReceber = campo(GroupBox_Receber, QStringLiteral("ContaReceber"), 152, 70);

    // The cost object and collection type checks never hold the focus, so they take no `saindo`.
    // The account and date checks get true here, because only a real exit can be cancelled; their
    // other callers leave it false.
    ObjetoCustoPagar.Codigo->OnExit = [this](QObject*) { ObjetoCustoExit(ObjetoCustoPagar); };
    ObjetoCustoReceber.Codigo->OnExit = [this](QObject*) { ObjetoCustoExit(ObjetoCustoReceber); };
    EspecieCobranca.Codigo->OnExit = [this](QObject*) { EspecieCobrancaExit(); };
    ContaPagar.Codigo->OnExit = [this](QObject*) { ContaExit(ContaPagar, QStringLiteral("P"), true); };
    ContaReceber.Codigo->OnExit = [this](QObject*) { ContaExit(ContaReceber, QStringLiteral("R"), true); };
    VencimentoPagar->OnExit = [this](QObject*) { VencimentoExit(VencimentoPagar, true); };
    VencimentoReceber->OnExit = [this](QObject*) { VencimentoExit(VencimentoReceber, true); };
    ObjetoCustoPagar.Botao->OnClick = [this](QObject*) { PesquisaObjetoCusto(ObjetoCustoPagar, QStringLiteral("P")); };
    ObjetoCustoReceber.Botao->OnClick = [this](QObject*) { PesquisaObjetoCusto(ObjetoCustoReceber, QStringLiteral("R")); };
    EspecieCobranca.Botao->OnClick = [this](QObject*) { PesquisaEspecieCobranca(); };
    ContaPagar.Botao->OnClick = [this](QObject*) { PesquisaConta(ContaPagar); };
    ContaReceber.Botao->OnClick = [this](QObject*) { PesquisaConta(ContaReceber); };
    OnShow = [this](QObject* s) { FormShow(s); };
}

// Lays out code, button and description so that the right edge is the same for any width. With
// largura 70 the button starts at 192, the description at 220 with width 260, and the row ends at
// 480.
TF_Fretes_CTRC_Titulo::CampoCodigo TF_Fretes_CTRC_Titulo::campo(QWidget* pai, const QString& nome, int y, int largura) {
    CampoCodigo c;
    c.Codigo = new Edit(pai, QStringLiteral("Edit_") + nome);
    c.Codigo->setGeometry(120, y, largura, 22);
    c.Botao = new SpeedButton(pai, QStringLiteral("B_") + nome, QStringLiteral("..."));
    c.Botao->setGeometry(120 + largura + 2, y, 24, 22);
    c.Descricao = new Label(pai, QStringLiteral("Label_Desc") + nome);
    c.Descricao->setGeometry(120 + largura + 30, y + 2, 330 - largura, 18);
    // The handler copies the pointer because `c` is a local that is returned by value; a reference
    // to it would dangle once this method ends.
    SpeedButton* botao = c.Botao;
    c.Codigo->OnKeyDown = [botao](QObject*, int& key, Qt::KeyboardModifiers) {
        if (key != Qt::Key_F3) return;
        // Zeroing the key consumes F3, even when the button is disabled and no search opens.
        key = 0;
        if (botao->isEnabled()) botao->Click();
    };
    return c;
}

// Gives 0 when there is no list form, so the queries still run with a value bound.
long long TF_Fretes_CTRC_Titulo::empresa() const { return F_Fretes_CTRC ? F_Fretes_CTRC->Empresa().toLongLong() : 0; }

// Gives 0 when the list is missing, closed or empty, which spares FormShow a separate test before
// its region query.
long long TF_Fretes_CTRC_Titulo::frete() const {
    auto* q = F_Fretes_CTRC ? F_Fretes_CTRC->Q_Fretes : nullptr;
    return q && q->Active() && !q->IsEmpty() ? q->FieldByName(QStringLiteral("ID_FRETE_CTRC")).AsInteger() : 0;
}

// The order of the steps matters. The configuration comes first because ContaExit chooses its
// query by it, the nature follows the parameters so that its codes replace the defaults, and the
// checks come after both so that they describe the final codes.
void TF_Fretes_CTRC_Titulo::FormShow(QObject*) {
    TF_Fretes_CTRC* lista = F_Fretes_CTRC;
    // 1.
    plano_contas_unificado = velmo::RetornaConfig(QStringLiteral("plano_contas_unificado")).toInt();
    Label_ContaReceber->setText(plano_contas_unificado == 1 ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
    // 2.
    Sql parametros(Q_ParametrosTitulo_SQL, {{"EMPRESA", empresa()}});
    auto& p = parametros.Open();
    // Without a parameters row the whole step is skipped, the receivable due date and account
    // included, and those fields keep what they held. A null column in an existing row empties its
    // field.
    if (!p.IsEmpty()) {
        auto valor = [&p](const char* c) { return textoDe(p.FieldByName(QString::fromLatin1(c)).Value()); };
        ObjetoCustoReceber.Codigo->setText(valor("OBJETO_CUSTO_RECEBER_FRETE"));
        EspecieCobranca.Codigo->setText(valor("ESPECIE_COBRANCA_FRETE"));
        if (lista) VencimentoReceber->SetDate(lista->vencimento_receber);
        ContaPagar.Codigo->setText(valor("EMPENHO_FRETE"));
        // The receivable account depends on where the sender is: in the company's own state the
        // query gives "DE" and EMPENHO_RECEBER_DE_FRETE is used, in another state "FE" and
        // EMPENHO_RECEBER_FE_FRETE. No row leaves the account unchanged.
        Sql regiao(Q_RegiaoFrete_SQL, {{"ID_FRETE_CTRC", frete()}});
        auto& r = regiao.Open();
        if (!r.IsEmpty())
            ContaReceber.Codigo->setText(r.FieldByName(QStringLiteral("REGIAO_UF_REMETENTE")).AsString() == QLatin1String("DE")
                                             ? valor("EMPENHO_RECEBER_DE_FRETE")
                                             : valor("EMPENHO_RECEBER_FE_FRETE"));
    }
    // 3.
    QVariant natureza = lista && lista->Q_Fretes->Active() && !lista->Q_Fretes->IsEmpty()
                            ? lista->Q_Fretes->FieldByName(QStringLiteral("ID_NATUREZA_CARGA")).Value()
                            : QVariant();
    // A null nature matches no row; `fixo` then returns null for each column, so the four fields
    // are opened to the user.
    Sql nat(Q_NaturezaTitulo_SQL, {{"ID_NATUREZA_CARGA", natureza}});
    auto& n = nat.Open();
    auto fixo = [&n](const char* c) { return n.IsEmpty() ? QVariant() : n.FieldByName(QString::fromLatin1(c)).Value(); };
    fixaPelaNatureza(ContaPagar, fixo("CODIGO_EMPENHO_PAGAR"));
    fixaPelaNatureza(ObjetoCustoPagar, fixo("OBJETO_CUSTO_PAGAR"));
    fixaPelaNatureza(ContaReceber, fixo("CODIGO_EMPENHO_RECEBER"));
    fixaPelaNatureza(ObjetoCustoReceber, fixo("OBJETO_CUSTO_RECEBER"));
    // Must be set before the account checks below: verifica_conta_contabil reads these flags and
    // would otherwise replace the nature's cost object with the account's.
    pagar_.fixadoPelaNatureza = !fixo("OBJETO_CUSTO_PAGAR").isNull();
    receber_.fixadoPelaNatureza = !fixo("OBJETO_CUSTO_RECEBER").isNull();
    const bool incluiPagar = !n.IsEmpty() && inteiro(n, "INCLUI_TITULO_PAGAR") == 1;
    // 4.
    ObjetoCustoExit(ObjetoCustoPagar);
    ObjetoCustoExit(ObjetoCustoReceber);
    EspecieCobrancaExit();
    // The accounts are checked after the cost objects because, with a unified chart, an account
    // can replace or clear the cost object and its description. `saindo` stays false, so a warning
    // moves the focus instead of aborting the showing of the form.
    ContaExit(ContaReceber, QStringLiteral("R"));
    ContaExit(ContaPagar, QStringLiteral("P"));
    // 5.
    const int gerar = velmo::RetornaConfig(QStringLiteral("gerar_titulo_frete_ctrc")).toInt();
    const bool coligada = lista && lista->Coligada(), terceiros = lista && lista->Terceiros();
    // When titles are generated both sides can appear, the payable one only if the nature includes
    // it. When they are not, a related company's bill hides the receivable side and the payable
    // group becomes a purchase note without a due date. If neither holds, this block changes
    // nothing.
    if (gerar == 1 || coligada) {
        Panel_Pagar->setVisible(incluiPagar);
        resize(width(), incluiPagar ? kAlturaCompleta : kAlturaSoPagar);
        if (gerar != 1) {
            Panel_Receber->setVisible(false);
            VencimentoPagar->setVisible(false);
            Label_VencimentoPagar->setVisible(false);
            GroupBox_Pagar->setTitle(QStringLiteral("Nota de Entrada"));
            resize(width(), kAlturaSoPagar);
        } else {
            // Restores what the other branch hides, in case the same dialog is shown again for
            // another kind of bill.
            Panel_Receber->setVisible(true);
            VencimentoPagar->setVisible(true);
            Label_VencimentoPagar->setVisible(true);
            if (lista) VencimentoPagar->SetDate(lista->vencimento_pagar);
            GroupBox_Pagar->setTitle(QStringLiteral("Título a Pagar"));
        }
    }
    // Comes last so that it overrides the choice above: a bill of an outside payer shows the
    // receivable side alone.
    if (terceiros) {
        Panel_Pagar->setVisible(false);
        Panel_Receber->setVisible(true);
        resize(width(), kAlturaSoReceber);
    }
}

// In the list, the fields without a suffix, objeto_custo and observacao, belong to the payable
// side. Codes are handed over as trimmed text, not as numbers. FormShow reads both due dates back
// from the list, so dates confirmed here can reappear at the next showing.
void TF_Fretes_CTRC_Titulo::B_OKClick(QObject*) {
    if (TF_Fretes_CTRC* l = F_Fretes_CTRC) {
        l->objeto_custo = ObjetoCustoPagar.Texto();
        l->observacao = Memo_ObservacaoPagar->Text();
        l->observacao_receber = Memo_ObservacaoReceber->Text();
        l->vencimento_pagar = VencimentoPagar->Date();
        l->objeto_custo_receber = ObjetoCustoReceber.Texto();
        l->especie_cobranca_receber = EspecieCobranca.Texto();
        l->vencimento_receber = VencimentoReceber->Date();
        l->empenho_receber = ContaReceber.Texto();
        l->empenho_pagar = ContaPagar.Texto();
    }
    SetModalResult(mrOk);
}

void TF_Fretes_CTRC_Titulo::B_CancelaClick(QObject*) { SetModalResult(mrCancel); }

// The code's description in its register; a code the register does not have empties the field.
static QVariant descreve(TF_Fretes_CTRC_Titulo::CampoCodigo& c, const char* tabela, const char* chave) {
    // Text that is no number, an unknown code and a register row with a null description all end
    // as null: both the code and the description are emptied, and the caller can stop on the null
    // result.
    const QVariant codigo = numero(c.Texto());
    const QVariant d = codigo.isNull() ? QVariant()
                                       : velmo::RetornaValorCampo(QString::fromLatin1(tabela), QStringLiteral("DESCRICAO"),
                                                                  QString::fromLatin1(chave), QString(), codigo);
    if (d.isNull()) c.Codigo->clear();
    c.Descricao->setText(textoDe(d));
    return d;
}

void TF_Fretes_CTRC_Titulo::ObjetoCustoExit(CampoCodigo& c) {
    if (!c.Texto().isEmpty()) descreve(c, "VELMO_GER.OBJETO_CUSTO", "CODIGO_OBJETO_CUSTO");
}

void TF_Fretes_CTRC_Titulo::EspecieCobrancaExit() {
    if (!EspecieCobranca.Texto().isEmpty()) descreve(EspecieCobranca, "VELMO_FIN.ESPECIE_COBRANCA", "ID_ESPECIE_COBRANCA");
}

// After a warning the focus goes back to the field: leaving it is cancelled (the field keeps its
// text), or, outside its exit, the field takes the focus when it can.
static void devolveFoco(QWidget* campo, bool saindo) {
    // Abort leaves by an exception, so callers must have shown their messages and finished their
    // other work before calling this.
    if (saindo) rtl::Abort();
    if (PodeFocar(campo)) velmo::FocaControle(campo);
}

// An empty account is accepted, and an unknown one is cleared by descreve and goes no further.
void TF_Fretes_CTRC_Titulo::ContaExit(CampoCodigo& c, const QString& tipo, bool saindo) {
    if (c.Texto().isEmpty()) return;
    const QVariant codigo = numero(c.Texto());
    if (descreve(c, "VELMO_GER.EMPENHO", "CODIGO_EMPENHO").isNull()) return;
    // Done before the warnings, because a warning on exit ends in an abort; the cost object thus
    // already matches the account even when the focus stays in the field.
    if (plano_contas_unificado == 1) verifica_conta_contabil(codigo.toLongLong(), tipo);
    const bool contabil = plano_contas_unificado != 0;
    Sql situacao(contabil ? Q_ContaContabilAtiva_SQL : Q_EmpenhoAtivo_SQL, {{"CODIGO", codigo}});
    // Only the accounting query has an EMPRESA parameter.
    if (contabil) situacao.Bind("EMPRESA", empresa());
    auto& s = situacao.Open();
    // No row counts as both inactive and not financial, so such a code brings two messages,
    // followed by a single return of the focus.
    const bool ativo = !s.IsEmpty() && inteiro(s, "ATIVO") != 0;
    const bool financeiro = !s.IsEmpty() && inteiro(s, "TIPO_EMPENHO_FINANCEIRO") != 0;
    // Warnings only: the dialog closes with OK whatever they said.
    if (!ativo)
        MessageDlg(contabil ? QStringLiteral("Conta Contábil Desativada!!") : QStringLiteral("Empenho Desativado!!"), MsgDlgType::mtWarning,
                   mbOK);
    if (!financeiro)
        MessageDlg(contabil ? QStringLiteral("Conta Contábil não ativada para Financeiro!!") : QStringLiteral("Empenho não ativado para Financeiro!!"),
                   MsgDlgType::mtWarning, mbOK);
    if (!ativo || !financeiro) devolveFoco(c.Codigo, saindo);
}

// An empty date passes. Today is taken from the server, not from the workstation: if the server
// says the 10th, the 10th passes and the 9th brings the message.
void TF_Fretes_CTRC_Titulo::VencimentoExit(DateEdit* d, bool saindo) {
    const QDate dia = d->Date();
    if (!dia.isValid()) return;
    // A title may fall due today: the day counts, not the hour the clerk types it.
    if (dia < velmo::RetornaDataServidor().date()) {
        MessageDlg(QStringLiteral("Data Inválida para o Vencimento"), MsgDlgType::mtInformation, mbOK);
        devolveFoco(d, saindo);
    }
}

void TF_Fretes_CTRC_Titulo::verifica_conta_contabil(long long codigo_empenho, const QString& tipo) {
    Lado& l = lado(tipo);
    CampoCodigo& objeto = objetoDoLado(tipo);
    // 1.
    const velmo::ContaObjetoCusto conta = velmo::LeObjetoCustoDaConta(codigo_empenho, empresa());
    // Stored before the early return below, because PesquisaObjetoCusto reads both values right
    // after calling this method.
    l.possuiObjetoCusto = conta.quantidade;
    l.contaContabil = conta.codigoContaContabil.isNull() ? 0 : conta.codigoContaContabil.toLongLong();
    if (l.fixadoPelaNatureza) return;
    // Each case sets both the read-only state and the button, undoing what the previous account
    // left. A single cost object is filled in and locked, a choice reopens the field and keeps its
    // text, and an account without one empties and locks it, so OK hands over an empty code.
    switch (conta.tipo) {
    case velmo::ObjetoCustoDaConta::Unico:
        // 2.
        objeto.Codigo->setText(conta.codigoObjetoCusto.toString());
        objeto.Descricao->setText(conta.nomeObjetoCusto.toString());
        objeto.Codigo->setReadOnly(true);
        objeto.Botao->setEnabled(false);
        break;
    case velmo::ObjetoCustoDaConta::Escolha:
        // 3.
        objeto.Codigo->setReadOnly(false);
        objeto.Botao->setEnabled(true);
        break;
    case velmo::ObjetoCustoDaConta::SemCentroCusto:
        // 4.
        objeto.Codigo->clear();
        objeto.Descricao->clear();
        objeto.Codigo->setReadOnly(true);
        objeto.Botao->setEnabled(false);
        break;
    }
}

void TF_Fretes_CTRC_Titulo::PesquisaObjetoCusto(CampoCodigo& c, const QString& tipo) {
    velmo::FocaControle(c.Codigo);
    const CampoCodigo& conta = tipo == QLatin1String("R") ? ContaReceber : ContaPagar;
    const QVariant codigoConta = numero(conta.Texto());
    bool soDaConta = false;
    if (plano_contas_unificado == 1 && !codigoConta.isNull()) {
        // Reads the account again so that the count and the accounting account belong to the code
        // now in the field. With 3 cost objects the search offers only those of the account; with
        // 0 or 1 it offers every active one.
        verifica_conta_contabil(codigoConta.toLongLong(), tipo);
        soDaConta = lado(tipo).possuiObjetoCusto > 1;
    }
    const QVariant r = soDaConta ? velmo::PesquisaPalavras2(Pesquisa_ObjetoCustoConta_SQL,
                                                            {{"CODIGO_CONTA_CONTABIL", lado(tipo).contaContabil}, {"CONTA", codigoConta}},
                                                            1, 2, 2)
                                 : velmo::PesquisaPalavras2(Pesquisa_ObjetoCusto_SQL, {}, 1, 2, 2);
    // An empty result means nothing was picked, and the field keeps its code.
    if (textoDe(r).isEmpty()) return;
    c.Codigo->setText(r.toString());
    // Setting the text does not leave the field, so the check is called by hand to fetch the
    // description.
    ObjetoCustoExit(c);
}

void TF_Fretes_CTRC_Titulo::PesquisaEspecieCobranca() {
    velmo::FocaControle(EspecieCobranca.Codigo);
    const QVariant r = velmo::PesquisaPalavras2(Pesquisa_EspecieCobranca_SQL, {}, 1, 2, 2);
    if (textoDe(r).isEmpty()) return;
    EspecieCobranca.Codigo->setText(r.toString());
    EspecieCobrancaExit();
}

// The numbers passed follow the column order: these queries return the description first and the
// code second, hence 2, 1, where the other searches have 1, 2.
void TF_Fretes_CTRC_Titulo::PesquisaConta(CampoCodigo& c) {
    velmo::FocaControle(c.Codigo);
    const QVariant r = plano_contas_unificado == 1
                           ? velmo::PesquisaPalavras2(Pesquisa_EmpenhoUnificado_SQL, {{"EMPRESA", empresa()}}, 2, 1, 2)
                           : velmo::PesquisaPalavras2(Pesquisa_Empenho_SQL, {}, 2, 1, 2);
    if (textoDe(r).isEmpty()) return;
    c.Codigo->setText(r.toString());
    // The side is found by comparing addresses, so `c` must be the member itself; a copy of
    // ContaReceber would be treated as payable.
    ContaExit(c, &c == &ContaReceber ? QStringLiteral("R") : QStringLiteral("P"));
}

}  // namespace freight
