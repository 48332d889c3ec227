// The payable title screen's header and "Documento" tab: the origin group, the company,
// collecting company, species, number, supplier, contract, document, sales order and favoured
// party with their searches and exit checks; the currency and its rate, the exchange closing, the
// value, the charges, the discounts, the dates and the bearer bank.
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/rtl/ScopeExit.h"

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_SQL.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"

namespace payables {

using namespace platform::ui;
using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Field;
using platform::db::Sql;

namespace {

// The guard used before writing to the title's row. In browse state the exit handlers skip their
// writes, while the search buttons put the row into edit first (see escolhe).
bool editando(const DataSet& t) { return t.State() == DataSetState::Insert || t.State() == DataSetState::Edit; }

// Enabled and white, or disabled in button face (menu colour where the screen says so).
void liga(QWidget* w, bool sim, const QColor& desligado = clBtnFace()) {
    // A null control is accepted and ignored. For a DBEdit the read-only flag follows the enabled
    // state, so a field enabled here can also be typed in even if it was read-only before.
    if (!w) return;
    w->setEnabled(sim);
    if (auto* e = dynamic_cast<DBEdit*>(w)) e->SetReadOnly(!sim);
    SetColor(w, sim ? clWindow() : desligado);
}

// Divisor of the percentage fields: 2 in JUROS_MULTA on a value of 1500.00 gives 1500.00 * 2 / 100
// = 30.00.
const rtl::Decimal cem(100);

}  // namespace

// Wires the header's edits, buttons and origin group to their handlers. The edits and buttons are
// dereferenced without a check, so they must all have been created before this is called.
void TF_Titulo_Pagar_Detalhe::ligaCabecalho() {
    using D = TF_Titulo_Pagar_Detalhe;
    // Pairs each edit with the member function that runs when it loses focus. Some handlers serve
    // two edits: the exchange closing value reuses the title value's handler, and the discount
    // date reuses DBEdit_MultaExit, which holds the check of that date against the due date.
    const struct {
        DBEdit* edit;
        void (D::*saida)(QObject*);
    } saidas[] = {
        {DBEdit_Empresa, &D::DBEdit_EmpresaExit},
        {DBEdit_EmpresaLocal, &D::DBEdit_EmpresaLocalExit},
        {DBEdit_Especie, &D::DBEdit_EspecieExit},
        {DBEdit_Numero, &D::DBEdit_NumeroExit},
        {DBEdit_Fornecedor, &D::DBEdit_FornecedorExit},
        {DBEdit_Contrato, &D::DBEdit_ContratoExit},
        {edtOrdemExp, &D::edtOrdemExpExit},
        {DBEdit_Moeda, &D::DBEdit_MoedaExit},
        {DBEdit_Valor, &D::DBEdit_ValorExit},
        {DBEdit_ValorFechamentoCambio, &D::DBEdit_ValorExit},
        {DBEdit_PercMulta, &D::dbMultaPercExit},
        {DBEdit_PercJuros, &D::dbMoraPercExit},
        {DBEdit_Juros, &D::DBEdit_JurosExit},
        {DBEdit_Multa, &D::DBEdit_MultaExit},
        {DBEdit_DataDesconto, &D::DBEdit_MultaExit},
        {DBEdit_Desconto, &D::DBEdit_DescontoExit},
        {DBEdit_TipoDesconto, &D::DBEdit_TipoDescontoExit},
        {DBEdit_DescontoDiario, &D::DBEdit_DescontoDiarioExit},
        {DBEdit_TaxaBoleto, &D::DBEdit_TaxaBoletoExit},
        {DBEdit_VencimentoOriginal, &D::DBEdit_VencimentoOriginalExit},
        {DBEdit_Vencimento, &D::DBEdit_VencimentoExit},
        {DBEdit_Banco, &D::DBEdit_BancoExit},
        {DBEdit_Favorecido, &D::DBEdit_FavorecidoExit},
    };
    // The member pointer is copied into each lambda because the table is local and gone once this
    // method returns.
    for (const auto& s : saidas) s.edit->OnExit = [this, f = s.saida](QObject* o) { (this->*f)(o); };
    // The daily late interest only refreshes the net value.
    DBEdit_MoraDiaria->OnExit = [this](QObject*) { Calcula_Valor_Liquido(); };
    // Remembers the currency on entry, so that DBEdit_MoedaExit can tell a real change from merely
    // passing through the field.
    DBEdit_Moeda->OnEnter = [this](QObject*) { moedaAoEntrar_ = lista_->Q_TituloPagar->FieldByName(QStringLiteral("CODIGO_INDICE")).Value(); };

    RG_Origem->OnClick = [this](QObject* s) { RG_OrigemClick(s); };
    RG_Origem->OnEnter = [this](QObject* s) { RG_OrigemEnter(s); };
    RG_Origem->OnExit = [this](QObject* s) { RG_OrigemExit(s); };

    // Shorthand for the company searches. The button lambdas below copy it with [=, this], since
    // they outlive this method's locals.
    const auto pesquisa5 = [this](const char* sql, std::vector<std::pair<const char*, QVariant>> parametros, int campo, int operador) {
        return velmo::PesquisaPalavras5(sql, parametros, 1, campo, operador);
    };
    // Read when a button is clicked, not when it is wired, so a search filters by the supplier or
    // company the row holds at that moment.
    const auto campo = [this](const char* n) { return lista_->Q_TituloPagar->FieldByName(QString::fromLatin1(n)).Value(); };
    // One row per searchable edit: the edit, its button and the action. The search runs as an
    // argument of escolhe, so it has finished before the row is touched, and a null result changes
    // nothing.
    const struct {
        DBEdit* edit;
        SpeedButton* botao;
        std::function<void()> clique;
    } botoes[] = {
        {DBEdit_Empresa, b_Empresa,
         [=, this] { escolhe("CODIGO_EMPRESA", pesquisa5(Q_PesquisaEmpresaPagar_SQL, {}, 2, 1), &D::DBEdit_EmpresaExit, DBEdit_Empresa); }},
        {DBEdit_EmpresaLocal, B_Local,
         [=, this] { escolhe("CODIGO_EMPRESA_LOCAL", pesquisa5(Q_PesquisaEmpresaPagar_SQL, {}, 2, 1), &D::DBEdit_EmpresaLocalExit, DBEdit_EmpresaLocal); }},
        {DBEdit_Especie, B_Especie,
         [this] {
             FocaSePuder(DBEdit_Especie);
             auto* p = velmo::F_PesquisaGlobal.get();
             if (!p) return;
             // F_PesquisaGlobal is a shared search form, so its query is closed and its SQL,
             // result column and word search mode are set again for this search.
             p->Query->Close();
             p->Query->SetSql(QString::fromUtf8(Q_PesquisaEspeciePagar_SQL));
             p->ResultField = 2;
             p->WordSearch = false;
             escolhe("CODIGO_ESPECIE", p->Open(), &D::DBEdit_EspecieExit, DBEdit_Especie);
         }},
        {DBEdit_Fornecedor, b_Fornecedor,
         [=, this] { escolhe("CODIGO_FORNECEDOR", velmo::PesquisaPalavras5(Q_PesquisaFornecedorPagar_SQL, {}, 2, 1, 1), &D::DBEdit_FornecedorExit, DBEdit_Fornecedor); }},
        // The contract's choice is not checked on the way in: its exit checks what is typed.
        {DBEdit_Contrato, B_Contrato,
         [=, this] {
             escolhe("ID_CONTRATO", velmo::PesquisaPalavras5(Q_PesquisaContratoPagar_SQL, {{"codigo_fornecedor", campo("CODIGO_FORNECEDOR")}}, 2, 1, 1),
                     nullptr, DBEdit_Contrato);
         }},
        {DBEdit_Documento, b_Matricula,
         [=, this] {
             const QVariant m = velmo::PesquisaPalavras5(Q_PesquisaMatricula_SQL, {{"codigo_empresa", campo("CODIGO_EMPRESA")}}, 1, 1, 1);
             // The chosen registration is stored as text because DOCUMENTO takes a string. A null
             // is passed on as it is, so that escolhe still recognises a search without a choice.
             escolhe("DOCUMENTO", m.isNull() ? m : QVariant(m.toString()), nullptr, DBEdit_Documento);
         }},
        {edtOrdemExp, btnOrdemVenda,
         [=, this] { escolhe("ID_ORDEM_VENDA", velmo::PesquisaPalavras5(Q_PesquisaOrdemVenda_SQL, {}, 2, 1, 1), &D::edtOrdemExpExit, edtOrdemExp); }},
        {DBEdit_Favorecido, btnFavorecido, [this] { btnFavorecidoClick(btnFavorecido); }},
        {DBEdit_Moeda, b_indice, [this] { b_indiceClick(b_indice); }},
        {DBEdit_Banco, b_Banco, [this] { b_BancoClick(b_Banco); }},
    };
    // F3 in an edit acts as a click on its button, and a disabled button blocks the key too. The
    // loop copies the action and the button pointer, as the table ends with this method.
    for (const auto& b : botoes) {
        b.botao->OnClick = [f = b.clique](QObject*) { f(); };
        b.edit->OnKeyDown = [botao = b.botao](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key == Qt::Key_F3 && botao->isEnabled()) botao->Click();
        };
    }
}

void TF_Titulo_Pagar_Detalhe::FormCreate(QObject* sender) {
    TF_DetailGrid2::FormCreate(sender);
    // The notes' unlink the clerk confirmed goes with the title's save, in its transaction.
    OnCommit = [this](bool exclusao) {
        // Deleting the title skips the unlink; the pending flag is acted on by a save alone.
        if (!exclusao) desvinculaNotasPendentes();
    };
}

void TF_Titulo_Pagar_Detalhe::escolhe(const char* coluna, const QVariant& escolhido, void (TF_Titulo_Pagar_Detalhe::*saida)(QObject*),
                                      QWidget* edit) {
    // Common end of the searches: stores the chosen key in the given column and runs the edit's
    // exit handler. A null choice returns before the row is put into edit, so a cancelled search
    // doesn't leave the title modified.
    if (escolhido.isNull()) return;
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (!editando(t)) t.Edit();
    t.FieldByName(QString::fromLatin1(coluna)).SetValue(escolhido);
    // Called by hand because a choice from a search is set by code, without focus leaving the
    // edit. The handler then checks the key and fills the descriptions. Callers that pass nullptr
    // skip this step.
    if (saida) (this->*saida)(edit);
}

// ---- Origin

void TF_Titulo_Pagar_Detalhe::RG_OrigemChange(QObject*) {
    // Turns the group's position into the origin letter through LetrasOrigem. A position outside
    // the string, such as -1 when nothing is selected, gives a null character that matches no
    // letter, so the tab is hidden.
    const int i = RG_Origem->ItemIndex();
    const QString letras = LetrasOrigem();
    const QChar letra = i >= 0 && i < letras.size() ? letras.at(i) : QChar();
    TabSheet6->SetTabVisible(letra == u'M' || letra == u'T' || letra == u'A');
    camposDaOrigem();
}

// Shows the contract controls for origin T when the title has no exchange contract
// (CONTRATO_CAMBIO is 0), and the document controls for origin C. It changes visibility alone and
// never the row, so it can also run while a title is merely being displayed.
void TF_Titulo_Pagar_Detalhe::camposDaOrigem() {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const int i = RG_Origem->ItemIndex();
    const QString letras = LetrasOrigem();
    const QChar letra = i >= 0 && i < letras.size() ? letras.at(i) : QChar();
    const bool contrato = letra == u'T' && t.FieldByName(QStringLiteral("CONTRATO_CAMBIO")).AsInteger() == 0;
    for (QWidget* w : {lbContrato, static_cast<QWidget*>(DBEdit_Contrato), static_cast<QWidget*>(B_Contrato)})
        if (w) w->setVisible(contrato);
    for (QWidget* w : {lbDocumento, static_cast<QWidget*>(DBEdit_Documento), static_cast<QWidget*>(b_Matricula)})
        if (w) w->setVisible(letra == u'C');
}

// Applies a change of origin: writes the letter, adjusts the tab and the company fields, reapplies
// the collecting company rule and finally deals with notes already linked. The order matters,
// because AplicaLocalCobrancaUsuario reads ORIGEM from the row and so needs the new letter already
// there.
void TF_Titulo_Pagar_Detalhe::RG_OrigemClick(QObject* sender) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const int i = RG_Origem->ItemIndex();
    const QString letras = LetrasOrigem();
    if (i < 0 || i >= letras.size()) return;
    const QString letra(letras.at(i));
    Field& origem = t.FieldByName(QStringLiteral("ORIGEM"));
    // The group shows the record's origin when it is loaded; only the clerk's choice changes it.
    const bool escolhida = origem.AsString() != letra;
    // The letter equals the stored one when the group is just following the record. Going on would
    // touch the company fields and could ask about notes that nobody wanted to unlink.
    if (!escolhida) {
        camposDaOrigem();
        return;
    }
    if (editando(t)) origem.SetValue(letra);
    RG_OrigemChange(sender);
    // The first three positions of the group are the kinds that carry notes. This test comes after
    // RG_OrigemChange, so it has the last word on whether the tab is visible.
    const bool comNotas = i <= 2;
    TabSheet6->SetTabVisible(comNotas);
    DBEdit_Empresa->setEnabled(!comNotas);
    // In edit state the replication setting replaces the rule above: with the setting at 1 the
    // company is locked, with any other value it is open, whichever origin was chosen. During an
    // insert the rule by origin stands.
    if (t.State() == DataSetState::Edit) {
        const bool replicacao = velmo::RetornaConfig(QStringLiteral("utiliza_replicacao_dados")).toInt() == 1;
        DBEdit_Empresa->setEnabled(!replicacao);
        DBEdit_Empresa->SetReadOnly(replicacao);
        b_Empresa->setEnabled(!replicacao);
    }
    // Colours are set after both rules, from the final enabled state.
    for (QWidget* w : {static_cast<QWidget*>(DBEdit_Fornecedor), static_cast<QWidget*>(DBEdit_Empresa)})
        SetColor(w, w->isEnabled() ? clWindow() : clBtnFace());
    AplicaLocalCobrancaUsuario();
    if (comNotas) {
        // Back to a kind with notes: the links stay.
        desvinculaNotas_ = false;
        return;
    }
    // Asks nothing when the note list is closed or empty, or when the clerk has already confirmed.
    // Moving between two kinds without notes therefore doesn't repeat the question.
    if (!Q_NotaEntrada->Active() || Q_NotaEntrada->IsEmpty() || desvinculaNotas_) return;
    if (MessageDlg(QStringLiteral("As notas relacionadas ao título serão excluidas!") + QChar(u'\r') + QStringLiteral("Confirma a exclusão?"),
                   MsgDlgType::mtWarning, mbYes | mbNo) == mrYes) {
        // Unlinked with the title's save, so that leaving the title unsaved keeps its notes.
        desvinculaNotas_ = true;
        return;
    }
    // On refusal the group returns to the position noted by RG_OrigemEnter, and focus goes back to
    // it.
    RG_Origem->SetItemIndex(oldOrigem);
    RG_Origem->update();
    FocaSePuder(RG_Origem);
}

// Runs from OnCommit, inside the title's save. With no confirmed unlink pending it does nothing,
// so it can be called at each save.
void TF_Titulo_Pagar_Detalhe::desvinculaNotasPendentes() {
    if (!desvinculaNotas_) return;
    const QVariant chave = lista_->Q_TituloPagar->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    Sql(Upd_DesvinculaNotaTitulo_SQL).Bind("SEQUENCIAL_TITULO_PAGAR", chave).Exec();
    Sql(Del_VencimentosNotaTitulo_SQL).Bind("SEQUENCIAL_TITULO_PAGAR", chave).Exec();
    // Lowered after both statements have run. If one of them throws, the flag stays up and the
    // next save tries the unlink again.
    desvinculaNotas_ = false;
}

// Taken on entry because by the time RG_OrigemClick runs the group already shows the new position.
void TF_Titulo_Pagar_Detalhe::RG_OrigemEnter(QObject*) { oldOrigem = RG_Origem->ItemIndex(); }

void TF_Titulo_Pagar_Detalhe::RG_OrigemExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const int i = RG_Origem->ItemIndex();
    // Origin T without an exchange contract shows the contract edit, so focus is led there on
    // leaving the group. The bounds test covers a group with no selection.
    if (i >= 0 && i < LetrasOrigem().size() && LetrasOrigem().at(i) == u'T' && t.FieldByName(QStringLiteral("CONTRATO_CAMBIO")).AsInteger() == 0)
        FocaSePuder(DBEdit_Contrato);
}

// Reopens a limited set of fields on a title of origin P that is being edited and whose
// SITUACAO_APROVACAO is N or V. In any other case it returns without touching a control, so
// whatever locked the screen before stays in force.
void TF_Titulo_Pagar_Detalhe::habilita_origem_previsao() {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (t.State() != DataSetState::Edit) return;
    const int i = RG_Origem->ItemIndex();
    if (i < 0 || i >= LetrasOrigem().size() || LetrasOrigem().at(i) != u'P') return;
    const QString situacao = t.FieldByName(QStringLiteral("SITUACAO_APROVACAO")).AsString();
    if (situacao != QLatin1String("N") && situacao != QLatin1String("V")) return;
    for (QWidget* w : {DBEdit_VencimentoOriginal, DBEdit_Vencimento, DBEdit_Valor, DBEdit_Numero, DBEdit_Especie}) liga(w, true);
    for (QWidget* w : std::initializer_list<QWidget*>{B_Especie, b_adiciona, b_modifica, b_exclui}) w->setEnabled(true);
    // The two note fields are enabled without liga, so their colour is left alone.
    for (DBEdit* e : {DBEdit_Observacao, DBEdit_ObservacaoPagfor}) {
        e->setEnabled(true);
        e->SetReadOnly(false);
    }
    RG_Origem->setEnabled(true);
    RG_Origem->ReadOnly = false;
    // The group itself is opened, yet among positions 0 to 6 just 3 can be picked. The size test
    // keeps the loop inside a group with fewer items.
    for (int item = 0; item <= 6 && item < RG_Origem->Items().size(); ++item) RG_Origem->SetItemEnabled(item, item == 3);
}

// ---- Companies

void TF_Titulo_Pagar_Detalhe::VerificaEmpresaPermitida(const QVariant& codigo, QWidget* edit) {
    // No row for the company means the user may not use it. Focus returns to the edit and the
    // exception stops the calling exit handler, so the company's name isn't looked up for a
    // refused code.
    if (Sql(Q_EmpresaPermitida_SQL).Bind("codigo_empresa", codigo).Open().IsEmpty()) {
        FocaSePuder(edit);
        throw rtl::Exception(QStringLiteral("Empresa não permitida!"));
    }
}

// For origin M the collecting company may be dictated by the title's company. If the query finds
// one it is filled in and locked; if not, the field is opened for typing. Other origins and a
// closed query leave the controls as they are.
void TF_Titulo_Pagar_Detalhe::AplicaLocalCobrancaUsuario() {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (!t.Active() || t.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M")) return;
    Sql local(Q_LocalCobrancaUsuario_SQL, {{QStringLiteral("codigo_empresa"), t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value()}});
    platform::db::Query& r = local.Open();
    if (r.IsEmpty()) {
        liga(DBEdit_EmpresaLocal, true);
        B_Local->setEnabled(true);
        return;
    }
    // An insert takes the found company each time, while an existing title takes it only if its
    // own code is 0. A saved title with code 12 keeps 12 even when the query returns 15, but the
    // field is locked all the same.
    if (t.State() == DataSetState::Insert || t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).AsInteger() == 0) {
        if (!editando(t)) t.Edit();
        t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).SetValue(r.Fields(0).Value());
        t.FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).SetValue(r.Fields(1).Value());
    }
    // Menu colour here, unlike the button face that liga uses by default.
    liga(DBEdit_EmpresaLocal, false, clMenu());
    B_Local->setEnabled(false);
}

void TF_Titulo_Pagar_Detalhe::DBEdit_EmpresaExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    // An empty edit, or a row that isn't being edited, needs no check and gets no write.
    if (DBEdit_Empresa->text().trimmed().isEmpty() || !editando(t)) return;
    const QVariant codigo = t.FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
    // The permission check comes first because it throws: for a refused company neither the
    // collecting company nor the name is updated. The collecting company is worked out again next,
    // as its query depends on the title's company.
    VerificaEmpresaPermitida(codigo, DBEdit_Empresa);
    AplicaLocalCobrancaUsuario();
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_EMPRESA"))
        .SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.EMPRESA"), QStringLiteral("Razao_social"), QStringLiteral("Codigo_Empresa"),
                                           QString(), codigo)
                      .toString());
}

void TF_Titulo_Pagar_Detalhe::DBEdit_EmpresaLocalExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (DBEdit_EmpresaLocal->text().trimmed().isEmpty() || !editando(t)) return;
    const QVariant codigo = t.FieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).Value();
    // Same permission rule as for the title's company, checked before the name is written.
    VerificaEmpresaPermitida(codigo, DBEdit_EmpresaLocal);
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL"))
        .SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIS.EMPRESA"), QStringLiteral("Razao_social"), QStringLiteral("Codigo_Empresa"),
                                           QString(), codigo)
                      .toString());
}

// ---- Species, number, supplier, contract, sales order, favoured party

void TF_Titulo_Pagar_Detalhe::DBEdit_EspecieExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const QString codigo = DBEdit_Especie->text().trimmed();
    Sql especie(Q_EspecieDoUsuario_SQL, {{QStringLiteral("codigo_especie"), codigo}});
    // The conditions short-circuit, so the query runs only for a typed code on a row being edited.
    // An empty code is refused just like one the user has no right to.
    const bool achou = !codigo.isEmpty() && editando(t) && !especie.Open().IsEmpty();
    if (!achou) {
        MessageDlg(QStringLiteral("Espécie de título não permitida para o usuário! Por favor, verifique!"), MsgDlgType::mtInformation, mbOK);
        if (editando(t)) {
            // Code and description are cleared together, so the row doesn't keep the description
            // of a refused species. Abort then leaves the handler without a second message.
            t.FieldByName(QStringLiteral("CODIGO_ESPECIE")).Clear();
            t.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).Clear();
        }
        DBEdit_Especie->refresh();
        rtl::Abort();
    }
    t.FieldByName(QStringLiteral("SEQUENCIAL_ESPECIE_TITULO")).SetValue(especie.Open().Fields(0).Value());
    t.FieldByName(QStringLiteral("DESCRICAO_ESPECIE_TITULO")).SetValue(especie.Open().Fields(1).Value());
}

// Replaces listed characters one for one, so the length never changes. Symbols such as $ or º
// become a dot and accented vowels lose their accent; characters outside the table are kept. AÇÃO
// 7º becomes AÇAO 7. with Ç untouched, since no rule names it.
QString TF_Titulo_Pagar_Detalhe::NumeroSemAcentos(const QString& numero) {
    static const struct {
        const char16_t* de;
        char16_t para;
    } regras[] = {{u"$^`~ª´º@", u'.'}, {u"ÀÁÂÃÄ", u'A'}, {u"ÈÉÊË", u'E'}, {u"ÌÍÎÏ", u'I'}, {u"ÒÓÔÕÖ", u'O'}, {u"ÙÚÛÜ", u'U'},
                  {u"àáâãä", u'a'}, {u"èéêë", u'e'}, {u"ìíîï", u'i'}, {u"òóôõö", u'o'}, {u"ùúûü", u'u'}};
    QString r = numero;
    for (QChar& c : r)
        for (const auto& regra : regras)
            if (QStringView(regra.de).contains(c)) {
                // Stops at the first matching rule; the inner loop would otherwise go on to test
                // the character that has just been replaced.
                c = QChar(regra.para);
                break;
            }
    return r;
}

void TF_Titulo_Pagar_Detalhe::DBEdit_NumeroExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const QString digitado = DBEdit_Numero->text();
    const QString limpo = NumeroSemAcentos(digitado);
    // The cleaned text is compared with the row, so leaving the field without a change writes
    // nothing.
    if (limpo == t.FieldByName(QStringLiteral("NUMERO_TITULO")).AsString()) return;
    if (!editando(t)) return;
    t.FieldByName(QStringLiteral("NUMERO_TITULO")).SetValue(limpo);
}

// Completes the row from the supplier's record and then refuses an inactive or blocked one. The
// fields are filled before those two checks, so the screen already shows which supplier is meant
// when the message appears.
void TF_Titulo_Pagar_Detalhe::DBEdit_FornecedorExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (DBEdit_Fornecedor->text().trimmed().isEmpty() || !editando(t)) return;
    Sql fornecedor(Q_FornecedorTitulo_SQL, {{QStringLiteral("codigo_fornecedor"), t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()}});
    platform::db::Query& f = fornecedor.Open();
    // A code that isn't found only clears the name and ends here without a message.
    if (f.IsEmpty()) {
        t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).Clear();
        return;
    }
    t.FieldByName(QStringLiteral("RAZAO_SOCIAL_FORNECEDOR")).SetValue(f.FieldByName(QStringLiteral("RAZAO_SOCIAL")).Value());
    t.FieldByName(QStringLiteral("CGC_FORNECEDOR")).SetValue(f.FieldByName(QStringLiteral("CGC")).Value());
    t.FieldByName(QStringLiteral("TIPO_PESSOA_FORNECEDOR")).SetValue(f.FieldByName(QStringLiteral("TIPO_PESSOA")).Value());
    const Field& entidade = f.FieldByName(QStringLiteral("ID_ENTIDADE"));
    // A supplier without an entity link has nothing to look up, so the active check is skipped for
    // it.
    if (!entidade.IsNull() && velmo::EntidadeAtiva(entidade.AsInteger()) == 0)
        Recusa(QStringLiteral("Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! "), MsgDlgType::mtError);
    if (f.FieldByName(QStringLiteral("SITUACAO")).AsString() == QLatin1String("B"))
        RecusaCaixa(QStringLiteral("Não é possível realizar esta operação com um fornecedor bloqueado"), QStringLiteral("Fornecedor bloqueado"),
                    MB_ICONWARNING, DBEdit_Fornecedor);
}

void TF_Titulo_Pagar_Detalhe::DBEdit_ContratoExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const int i = RG_Origem->ItemIndex();
    // The contract is checked for origin T alone, and only when one was typed; it is optional at
    // this point.
    if (i < 0 || i >= LetrasOrigem().size() || LetrasOrigem().at(i) != u'T' || DBEdit_Contrato->text().trimmed().isEmpty()) return;
    Sql contrato(Q_ContratoFornecedor_SQL, {{QStringLiteral("ID_CONTRATO"), t.FieldByName(QStringLiteral("ID_CONTRATO")).Value()},
                                            {QStringLiteral("CODIGO_FORNECEDOR"), t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value()}});
    // The query's first column is read as a match for this contract and supplier together; 0 means
    // they don't belong to each other.
    if (contrato.Open().Fields(0).AsInteger() == 0)
        Recusa(QStringLiteral("Este contrato não pertence a este fornecedor !"), MsgDlgType::mtWarning, DBEdit_Contrato);
}

void TF_Titulo_Pagar_Detalhe::edtOrdemExpExit(QObject*) {
    const QString ordem = edtOrdemExp->text().trimmed();
    // Text that isn't a whole number, such as 12a or nothing at all, empties the caption without
    // running the query.
    bool numero = false;
    const qlonglong id = ordem.toLongLong(&numero);
    lblOrdemVenda->SetCaption(!numero ? QString() : Sql(Q_OrdemVendaTitulo_SQL, {{QStringLiteral("ID_ORDEM_VENDA"), id}}).Text());
}

// Looks up the favoured party's account for the pair of supplier and favoured party, then copies
// it into the row twice: joined for display and split into its parts.
void TF_Titulo_Pagar_Detalhe::DBEdit_FavorecidoExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (!t.Active() || !t.Editing()) return;
    const auto c = [&t](const char* n) -> platform::db::Field& { return t.FieldByName(QString::fromLatin1(n)); };
    // No favoured party is a valid state, so null and 0 pass without a message.
    if (c("CODIGO_FAVORECIDO").IsNull() || c("CODIGO_FAVORECIDO").AsInteger() == 0) return;
    platform::db::Sql conta(Q_FavorecidoConta_SQL, {{QStringLiteral("codigo_fornecedor"), c("CODIGO_FORNECEDOR").Value()},
                                                    {QStringLiteral("codigo_favorecido"), c("CODIGO_FAVORECIDO").Value()}});
    platform::db::Query& r = conta.Open();
    const auto lido = [&r](const char* n) { return r.FieldByName(QString::fromLatin1(n)).AsString(); };
    if (r.IsEmpty()) {
        // The display fields are emptied before the refusal, so the details of the previous party
        // don't stay beside an invalid code. What follows reads the found row, so it relies on
        // Recusa not returning.
        for (const char* n : {"RAZAO_FAVORECIDO", "CGC_FAVORECIDO", "BANCO_FAV", "CODIGO_AGENCIA_FAV", "CONTA_CORRENTE_FAV"}) c(n).Clear();
        Recusa(QStringLiteral("Favorecido inválido, ou não ativo no Sistema!"), MsgDlgType::mtWarning, DBEdit_Favorecido);
    }
    c("ID_CONTA_CORRENTE_ENTIDADE").SetValue(r.FieldByName(QStringLiteral("ID_CONTA_CORRENTE_ENTIDADE")).Value());
    c("RAZAO_FAVORECIDO").SetValue(lido("RAZAO_SOCIAL"));
    c("CGC_FAVORECIDO").SetValue(lido("CGC"));
    // Code and name, or number and check digit, are joined with a hyphen: agency 1234 with digit 5
    // is shown as 1234-5. The fields set further down keep the same parts separate.
    c("BANCO_FAV").SetValue(lido("CODIGO_BANCO") + QStringLiteral("-") + lido("NOME"));
    c("CODIGO_AGENCIA_FAV").SetValue(lido("AGENCIA") + QStringLiteral("-") + lido("DIGITO_AGENCIA"));
    c("CONTA_CORRENTE_FAV").SetValue(lido("CONTA") + QStringLiteral("-") + lido("DIGITO_CONTA"));
    c("CODIGO_BANCO_FAVORECIDO_CCE").SetValue(r.FieldByName(QStringLiteral("CODIGO_BANCO")).Value());
    c("TIPO_PESSOA_FAVORECIDO_CCE").SetValue(lido("TIPO_PESSOA"));
    c("CONTA_FAVORECIDO_CCE").SetValue(lido("CONTA"));
    c("DIGITO_CONTA_FAVORECIDO_CCE").SetValue(lido("DIGITO_CONTA"));
    c("AGENCIA_FAVORECIDO_CCE").SetValue(lido("AGENCIA"));
    c("DIGITO_AGENCIA_CCE").SetValue(lido("DIGITO_AGENCIA"));
    // The person type decides both the caption and the mask: J gives CNPJ, any other value CPF.
    // The mask belongs to the field, so the edit is refreshed afterwards to show the number in its
    // new form.
    const bool juridica = lido("TIPO_PESSOA_FAVORECIDO") == QLatin1String("J");
    lbDocumentoFavorecido->SetCaption(juridica ? QStringLiteral("CNPJ") : QStringLiteral("CPF"));
    c("CGC_FAVORECIDO").EditMask = velmo::RetornaConfig(juridica ? QStringLiteral("MASCARA_CNPJ") : QStringLiteral("MASCARA_CPF")).toString();
    DBEdit_CgcFavorecido->refresh();
}

void TF_Titulo_Pagar_Detalhe::btnFavorecidoClick(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const QVariant fornecedor = t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value();
    // The search lists the parties of one supplier, so the supplier must be known first. The lines
    // below depend on Recusa ending the method.
    if (fornecedor.isNull() || fornecedor.toString().trimmed().isEmpty()) Recusa(QStringLiteral("Informe o Fornecedor!"), MsgDlgType::mtError);
    FocaSePuder(DBEdit_Favorecido);
    const QVariant escolhido = velmo::PesquisaPalavras5(Q_PesquisaFavorecido_SQL, {{"codigo_fornecedor", fornecedor}}, 1, 2, 3);
    if (escolhido.isNull()) return;
    if (!editando(t)) t.Edit();
    t.FieldByName(QStringLiteral("CODIGO_FAVORECIDO")).SetValue(escolhido);
    // Goes through the edit's OnExit, so the choice gets the same account lookup as a typed code,
    // including the refusal.
    if (DBEdit_Favorecido->OnExit) DBEdit_Favorecido->OnExit(DBEdit_Favorecido);
}

// ---- Currency and exchange

void TF_Titulo_Pagar_Detalhe::AjustaFechamentoCambio(bool moedaAlterada) {
    // Shows the exchange closing panel when the title has a currency other than the national one.
    // The parameter separates a change made by the clerk from a mere display of the title, and
    // only the former may write to the row.
    platform::db::Query& t = *lista_->Q_TituloPagar;
    bool visivel = false;
    try {
        const QVariant nacional = Sql(Q_MoedaNacional_SQL).Value();
        const QVariant moeda = t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
        visivel = !moeda.isNull() && !moeda.toString().isEmpty() && moeda.toString() != nacional.toString();
    } catch (const rtl::EAbort&) {
        // Abort has to pass through; the general handler below would swallow it. Other errors just
        // hide the panel, so a failed lookup doesn't keep the title from being displayed.
        throw;
    } catch (...) {
        visivel = false;
    }
    pnlFechamentoCambio->setVisible(visivel);
    // Viewing a title changes nothing: only a currency the clerk changed loses its closing.
    if (visivel || !moedaAlterada) return;
    // Reached when the clerk changed the currency and the panel is now hidden. The closing's date
    // and value can no longer be seen, so they are removed from the row as well.
    if (!editando(t)) t.Edit();
    t.FieldByName(QStringLiteral("DATA_FECHAMENTO_CAMBIO")).Clear();
    t.FieldByName(QStringLiteral("VALOR_FECHAMENTO_CAMBIO")).SetValue(0);
}

// The rate is looked up for the server's date at midnight, so the workstation's clock plays no
// part.
rtl::Decimal TF_Titulo_Pagar_Detalhe::RetornaCotacaoDia(const QVariant& moeda) {
    const QVariant v = Sql(Q_CotacaoDoDia_SQL)
                           .Bind("INDICE", moeda)
                           .Bind("DATA", QDateTime(velmo::RetornaDataServidor().date(), QTime(0, 0)))
                           .Value();
    // With no rate for the day the result is 1, which leaves an amount unchanged when it is
    // multiplied: 250.00 stays 250.00.
    return v.isNull() || v.toString().isEmpty() ? rtl::Decimal(1) : rtl::Decimal::fromString(v.toString());
}

void TF_Titulo_Pagar_Detalhe::b_indiceClick(QObject*) {
    FocaSePuder(DBEdit_Moeda);
    auto* p = velmo::F_PesquisaGlobal.get();
    if (!p) return;
    // The same shared form serves the species search, so its query and options are set anew here
    // before it opens.
    p->Query->Close();
    p->Query->SetSql(QString::fromUtf8(Q_PesquisaIndicePagar_SQL));
    p->ResultField = 2;
    p->WordSearch = false;
    escolhe("CODIGO_INDICE", p->Open(), &TF_Titulo_Pagar_Detalhe::DBEdit_MoedaExit, DBEdit_Moeda);
}

// Runs after typing and after a search. It refreshes the description, the day's rate and the two
// panels that depend on the currency. The parts outside the edit block also run when the title is
// only being viewed.
void TF_Titulo_Pagar_Detalhe::DBEdit_MoedaExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const QVariant moeda = t.FieldByName(QStringLiteral("CODIGO_INDICE")).Value();
    if (editando(t)) {
        if (!DBEdit_Moeda->text().trimmed().isEmpty()) {
            t.FieldByName(QStringLiteral("DESCRICAO_INDICE"))
                .SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.indice"), QStringLiteral("Descricao"), QStringLiteral("Codigo_Indice"),
                                                   QString(), moeda));
        } else {
            // An empty currency gives a warning and brings the focus back, but the method
            // continues, so the rate and panels are still brought into line with the empty value.
            MessageDlg(QStringLiteral("Moeda Inválida"), MsgDlgType::mtWarning, mbOK);
            FocaSePuder(DBEdit_Moeda);
        }
        // The other amounts take over the format of VALOR, so they are all shown with the same
        // decimals.
        const QString formato = t.FieldByName(QStringLiteral("VALOR")).DisplayFormat;
        for (const char* n : {"MULTA", "MORA_DIARIA", "DESPESAS", "ABATIMENTO"}) t.FieldByName(QString::fromLatin1(n)).DisplayFormat = formato;
    }
    const QVariant nacional = velmo::RetornaConfig(QStringLiteral("MOEDA_NACIONAL"));
    const QVariant estrangeira1 = velmo::RetornaConfig(QStringLiteral("MOEDA_ESTRANGEIRA1"));
    // The day's rate is shown only for a currency that is neither the national one nor the
    // configured MOEDA_ESTRANGEIRA1. A title without a currency shows none.
    const bool cotacao = !moeda.isNull() && !moeda.toString().isEmpty() && moeda.toString() != nacional.toString() &&
                         moeda.toString() != estrangeira1.toString();
    if (cotacao) {
        // The day in the dd/mm/yyyy form whatever the session's date style.
        const QDate hoje = velmo::RetornaDataServidor().date();
        // COTACAO_DIA is a composed text: the server's day, a hyphen and the rate with three
        // decimals.
        t.FieldByName(QStringLiteral("COTACAO_DIA"))
            .SetValue(hoje.toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" - ") + rtl::FormatFloat(QStringLiteral("0.000"), RetornaCotacaoDia(moeda)));
    }
    lbCotacaoDia->setVisible(cotacao);
    DBText_CotacaoDia->setVisible(cotacao);
    // Compared before moedaAoEntrar_ is overwritten. Storing the new value at once means that a
    // second exit with the same currency, for instance after a search has already called this
    // handler, doesn't count as another change.
    const bool alterada = moedaAoEntrar_.toString() != moeda.toString();
    moedaAoEntrar_ = moeda;
    AjustaFechamentoCambio(alterada);
    // Wider than the test for the rate: MOEDA_ESTRANGEIRA1 counts as foreign here although its
    // rate isn't shown.
    AjustaPainelMoeda(!moeda.isNull() && moeda.toString() != nacional.toString());
}

// ---- Value and charges

void TF_Titulo_Pagar_Detalhe::DBEdit_ValorExit(QObject* sender) {
    // Carries a new title value into everything derived from it: cost split, fine, daily interest
    // and net value. The totals and the exchange query that follow are done while inserting only.
    platform::db::Query& t = *lista_->Q_TituloPagar;
    {
        // The inner block ends the flag's life right after GeraCustoTituloPagar, so saindoDoValor_
        // covers that call and not the handlers below.
        const rtl::FlagUp saindo(saindoDoValor_);
        GeraCustoTituloPagar();
    }
    // Both amounts are percentages of VALOR, so a new value makes them out of date. Each handler
    // also recalculates the net value.
    dbMultaPercExit(sender);
    dbMoraPercExit(sender);
    if (t.State() != DataSetState::Insert) return;
    const auto campo = [&t](const char* n) -> Field& { return t.FieldByName(QString::fromLatin1(n)); };
    // Closed before its parameters change, so that Open fetches with the new ones. A missing issue
    // date is passed as an empty QVariant.
    Q_Cotacao->Close();
    Q_Cotacao->ParamByName(QStringLiteral("origem")).setValue(campo("ORIGEM").Value());
    Q_Cotacao->ParamByName(QStringLiteral("valor_cambio")).setValue(campo("VALOR_CAMBIO").Value());
    Q_Cotacao->ParamByName(QStringLiteral("data_emissao"))
        .setValue(campo("DATA_EMISSAO").IsNull() ? QVariant() : QVariant(QDateTime(campo("DATA_EMISSAO").AsDate(), QTime(0, 0))));
    Q_Cotacao->ParamByName(QStringLiteral("codigo_indice")).setValue(campo("CODIGO_INDICE").Value());
    Q_Cotacao->Open();
    const rtl::Decimal r = RetornaCotacaoDia(campo("CODIGO_INDICE").Value());
    const rtl::Decimal valor = campo("VALOR").AsDecimal();
    // The configured national currency, not a fixed code.
    const bool nacional = campo("CODIGO_INDICE").AsString() == velmo::RetornaConfig(QStringLiteral("MOEDA_NACIONAL")).toString();
    // For a value of 100 in a foreign currency at rate 5, VALOR_TOTAL is 100, VALOR_TITULO 500,
    // VALOR_ATUALIZADO 500 and VALOR_ABERTO 100. For the national currency VALOR_TITULO keeps the
    // typed value and VALOR_TOTAL is the one multiplied, which at rate 1 makes all four equal.
    campo("VALOR_TOTAL").SetAsDecimal(nacional ? valor * r : valor);
    campo("VALOR_TITULO").SetAsDecimal(nacional ? valor : valor * r);
    campo("VALOR_ATUALIZADO").SetAsDecimal(valor * r);
    campo("VALOR_ABERTO").SetAsDecimal(valor);
    // VALOR_CAMBIO was also sent as a parameter above, so it may be replaced only after the query
    // has been opened.
    campo("VALOR_CAMBIO").SetValue(Q_Cotacao->FieldByName(QStringLiteral("VALOR_CAMBIO")).Value());
    campo("COTACAO_HOJE").SetValue(Q_Cotacao->FieldByName(QStringLiteral("COTACAO_HOJE")).Value());
}

void TF_Titulo_Pagar_Detalhe::dbMultaPercExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const rtl::Decimal perc = t.FieldByName(QStringLiteral("JUROS_MULTA")).AsDecimal();
    // A percentage of 0 leaves MULTA alone, so an amount typed directly survives. Otherwise the
    // fine is worked out to two decimals: 1500.00 at 2 gives 30.00.
    if (perc > rtl::Decimal(0) && editando(t))
        t.FieldByName(QStringLiteral("MULTA")).SetAsDecimal((t.FieldByName(QStringLiteral("VALOR")).AsDecimal() * perc).divide(cem, 2));
    Calcula_Valor_Liquido();
}

// Works out the daily interest from its percentage, to two decimals: 3000.00 at 0.1 gives 3.00 a
// day. A percentage of 0 keeps a typed daily amount.
void TF_Titulo_Pagar_Detalhe::dbMoraPercExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (editando(t)) {
        const rtl::Decimal perc = t.FieldByName(QStringLiteral("JUROS_MORA")).AsDecimal();
        if (perc > rtl::Decimal(0))
            t.FieldByName(QStringLiteral("MORA_DIARIA")).SetAsDecimal((t.FieldByName(QStringLiteral("VALOR")).AsDecimal() * perc).divide(cem, 2));
        // Daily interest and a fixed interest amount exclude each other. On this path the daily
        // one wins, whether it was computed just now or was there already.
        if (!t.FieldByName(QStringLiteral("MORA_DIARIA")).AsDecimal().isZero() && !t.FieldByName(QStringLiteral("VALOR_JUROS")).AsDecimal().isZero())
            t.FieldByName(QStringLiteral("VALOR_JUROS")).SetValue(0);
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit_JurosExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    // The reverse of dbMoraPercExit: leaving the fixed interest with an amount removes the daily
    // one. JUROS_MORA goes too, or the next exit from the value would compute the daily interest
    // again and wipe the fixed amount.
    if (editando(t) && !t.FieldByName(QStringLiteral("VALOR_JUROS")).AsDecimal().isZero() &&
        !t.FieldByName(QStringLiteral("MORA_DIARIA")).AsDecimal().isZero()) {
        t.FieldByName(QStringLiteral("MORA_DIARIA")).SetValue(0);
        t.FieldByName(QStringLiteral("JUROS_MORA")).SetValue(0);
    }
    Calcula_Valor_Liquido();
}

namespace {
// Shared by the exits of the discount date and of the due date, since changing either can break
// the rule. The text is UTF-8 and has to be read with fromUtf8.
const char kDescontoAposVencimento[] =
    "ATENÇÃO: A Data Limite para o Desconto não pode ser maior que a Data de Vencimento do Título!";
}

void TF_Titulo_Pagar_Detalhe::DBEdit_MultaExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    const QDate vencimento = t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate();
    const QDate desconto = t.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDate();
    // A discount date equal to the due date is accepted, and the rule is skipped while either date
    // is missing. The date is cleared rather than the exit refused, so the net value below is
    // calculated without it.
    if (vencimento.isValid() && desconto.isValid() && vencimento < desconto) {
        MessageDlg(QString::fromUtf8(kDescontoAposVencimento), MsgDlgType::mtInformation, mbOK);
        if (editando(t)) t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        FocaSePuder(DBEdit_DataDesconto);
    }
    Calcula_Valor_Liquido();
}

// Keeps the fixed discount and the daily discount from standing together. A fixed amount opens its
// date and type and sets the daily one to 0; with no fixed amount the date is cleared and closed,
// and focus moves on to the daily discount.
void TF_Titulo_Pagar_Detalhe::DBEdit_DescontoExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (editando(t)) {
        if (!t.FieldByName(QStringLiteral("DESCONTO")).AsDecimal().isZero()) {
            // The date and type mean something only together with an amount, so they are opened
            // here and focus goes to the type first, whose own exit leads on to the date.
            liga(DBEdit_DataDesconto, true);
            liga(DBEdit_TipoDesconto, true);
            if (!t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).AsDecimal().isZero()) t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).SetValue(0);
            FocaSePuder(DBEdit_TipoDesconto);
        } else {
            t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
            DBEdit_DataDesconto->setEnabled(false);
            DBEdit_TipoDesconto->setEnabled(false);
            SetColor(DBEdit_TipoDesconto, clMenu());
            FocaSePuder(DBEdit_DescontoDiario);
        }
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit_TipoDescontoExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (editando(t)) {
        // Repeats the choice of DBEdit_DescontoExit one step further on: with an amount the clerk
        // is led to the limit date, without one to the daily discount.
        if (!t.FieldByName(QStringLiteral("DESCONTO")).AsDecimal().isZero()) {
            liga(DBEdit_DataDesconto, true);
            if (!t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).AsDecimal().isZero()) t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).SetValue(0);
            FocaSePuder(DBEdit_DataDesconto);
        } else {
            t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
            DBEdit_DataDesconto->setEnabled(false);
            FocaSePuder(DBEdit_DescontoDiario);
        }
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit_DescontoDiarioExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    // The counterpart of DBEdit_DescontoExit, so the discount left last wins. With 50 fixed and 2
    // a day, leaving the daily field keeps the 2 and clears the 50 together with its limit date.
    if (editando(t) && t.FieldByName(QStringLiteral("DESCONTO_DIARIO")).AsDecimal() > rtl::Decimal(0) &&
        t.FieldByName(QStringLiteral("DESCONTO")).AsDecimal() > rtl::Decimal(0)) {
        t.FieldByName(QStringLiteral("DESCONTO")).SetValue(0);
        t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
    }
    Calcula_Valor_Liquido();
}

void TF_Titulo_Pagar_Detalhe::DBEdit_TaxaBoletoExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    if (editando(t) && !t.FieldByName(QStringLiteral("TAXA_BOLETO")).AsDecimal().isZero()) Calcula_Valor_Liquido();
}

// ---- Dates and bank

void TF_Titulo_Pagar_Detalhe::DBEdit_VencimentoOriginalExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    // The original due date is only a first proposal: it is copied when the due date is still
    // empty and its edit can take focus. A due date already entered isn't overwritten.
    if (!PodeFocar(DBEdit_Vencimento) || !t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull()) return;
    const QDate original = t.FieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).AsDate();
    if (!original.isValid() || !editando(t)) return;
    t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).SetValue(QDateTime(original, QTime(0, 0)));
}

void TF_Titulo_Pagar_Detalhe::DBEdit_VencimentoExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    // The due date is mandatory, and the comparison below needs it, so the method relies on Recusa
    // to stop here.
    if (t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).IsNull())
        Recusa(QStringLiteral("Atenção! Informe a data de vencimento! "), MsgDlgType::mtInformation, DBEdit_Vencimento);
    const QDate vencimento = t.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate();
    const QDate desconto = t.FieldByName(QStringLiteral("DATA_DESCONTO")).AsDate();
    // Bringing the due date forward can leave the discount limit behind it: due on the 10th with a
    // limit on the 12th clears the limit and moves focus there for a new one.
    if (!DBEdit_DataDesconto->text().trimmed().isEmpty() && desconto.isValid() && vencimento < desconto) {
        MessageDlg(QString::fromUtf8(kDescontoAposVencimento), MsgDlgType::mtInformation, mbOK);
        if (editando(t)) t.FieldByName(QStringLiteral("DATA_DESCONTO")).Clear();
        FocaSePuder(DBEdit_DataDesconto);
    }
}

void TF_Titulo_Pagar_Detalhe::b_BancoClick(QObject*) {
    FocaSePuder(DBEdit_Banco);
    // Storing the bank and looking up its name both happen in escolhe, which calls the same exit
    // handler as a typed code.
    escolhe("CODIGO_BANCO", velmo::PesquisaPalavras1(Q_PesquisaBancoPagar_SQL, 2), &TF_Titulo_Pagar_Detalhe::DBEdit_BancoExit, DBEdit_Banco);
}

void TF_Titulo_Pagar_Detalhe::DBEdit_BancoExit(QObject*) {
    platform::db::Query& t = *lista_->Q_TituloPagar;
    // The name is looked up only for a typed code on a row being edited, so viewing a title never
    // writes to it.
    if (DBEdit_Banco->text().trimmed().isEmpty() || !editando(t)) return;
    t.FieldByName(QStringLiteral("NOME_BANCO"))
        .SetValue(velmo::RetornaValorCampo(QStringLiteral("VELMO_FIN.Banco"), QStringLiteral("Nome"), QStringLiteral("Codigo_Banco"), QString(),
                                           t.FieldByName(QStringLiteral("CODIGO_BANCO")).Value()));
}

}  // namespace payables
