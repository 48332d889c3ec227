#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_Complementar.h"

#include <QGridLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "platform/db/Database.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_Boleto_SQL.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe_SQL.h"
#include "slips/U_EdocImpressaoBoleto.h"
#include "slips/U_PlugBoleto.h"

namespace receivables {

using namespace platform::ui;
using platform::db::Sql;

platform::ui::GlobalForm<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar> F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar;
platform::ui::GlobalForm<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza> F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza;

namespace {
QString u8(const char* s) { return QString::fromUtf8(s); }
platform::db::Database& banco() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }
}  // namespace

TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar(Form* owner)
    : TF_Consult_Form5(owner) {
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar"));
    setWindowTitle(u8("Título a Receber Detalhe - Boleto Complementar"));
    F_Titulo_Receber_Novo_Detalhe_Boleto_Complementar = this;
    resize(640, 380);
    B_Localiza->setVisible(false);
    B_Gravar = ToolBar1->AddButton(QStringLiteral("B_Gravar"), QStringLiteral("&Gravar"), QStringLiteral("Gravar boleto complementar"));
    b_detalhe->OnClick = [this](QObject* s) { b_detalheClick(s); };
    b_imprime->OnClick = [this](QObject* s) { b_imprimeClick(s); };
    B_Gravar->OnClick = [this](QObject* s) { B_GravarClick(s); };

    auto consulta = [this](const char* nome, const char* sql) {
        auto* q = new platform::db::Query(this, QStringLiteral("Data_Base"));
        q->setObjectName(QString::fromLatin1(nome));
        q->SetSql(QString::fromUtf8(sql));
        return q;
    };
    Q_Origem = consulta("Q_Origem", Complementar_Origem_SQL);
    Q_TituloReceberGerado = consulta("Q_TituloReceberGerado", Complementar_TituloReceberGerado_SQL);
    Q_ParametrosPlugBoleto = consulta("Q_ParametrosPlugBoleto", BoletoTitulo_ParametrosPlugBoletoComplementar_SQL);
    // The registration row joins some thirty tables: planning it costs several times reading it, once a session.
    Q_ParametrosPlugBoleto->Prepare();
    Q_Obs_Banco = consulta("Q_Obs_Banco", BoletoTitulo_ObsBanco_SQL);
    Q_SolicitaPlugBoleto = consulta("Q_SolicitaPlugBoleto", BoletoTitulo_SolicitaPlugBoletoComplementar_SQL);
    FSQLPlugBoleto = Q_ParametrosPlugBoleto->SqlText();

    auto* g = new QGridLayout(Panel_Client);
    int linha = 0;
    auto rotulo = [&](const char* texto) { g->addWidget(new Label(Panel_Client, QString(), u8(texto)), linha, 0); };
    auto pesquisa = [&](const char* texto, const char* edit, const char* botao, const char* desc, Edit*& e, SpeedButton*& b,
                        Label*& l) {
        rotulo(texto);
        g->addWidget(e = new Edit(Panel_Client, QString::fromLatin1(edit)), linha, 1);
        g->addWidget(b = new SpeedButton(Panel_Client, QString::fromLatin1(botao), QStringLiteral("...")), linha, 2);
        g->addWidget(l = new Label(Panel_Client, QString::fromLatin1(desc)), linha, 3);
        LigaPesquisaF3(e, b);
        ++linha;
    };
    rotulo("Cliente");
    g->addWidget(lblCliente = new Label(Panel_Client, QStringLiteral("lblCliente")), linha++, 1, 1, 3);
    rotulo("Título");
    g->addWidget(edtTitulo = new Edit(Panel_Client, QStringLiteral("edtTitulo")), linha++, 1);
    pesquisa("Conta Contábil", "edtContaContabil", "btnContaContabil", "lblContaContabil", edtContaContabil, btnContaContabil, lblContaContabil);
    pesquisa("Espécie Cobrança", "edtEspecieCobranca", "btnEspecieCobranca", "lblEspecieCobranca", edtEspecieCobranca, btnEspecieCobranca,
             lblEspecieCobranca);
    pesquisa("Banco", "edtBanco", "btnBanco", "lblBanco", edtBanco, btnBanco, lblBanco);
    pesquisa("Conta Corrente", "edtContaCorrente", "btnContaCorrente", "lblContaCorrente", edtContaCorrente, btnContaCorrente,
             lblContaCorrente);
    rotulo("Data Vencimento");
    g->addWidget(edtDataVencimento = new DateEdit(Panel_Client, QStringLiteral("edtDataVencimento")), linha++, 1);
    rotulo("Valor");
    g->addWidget(lblValor = new Label(Panel_Client, QStringLiteral("lblValor")), linha, 1);
    g->addWidget(cxRadioGroupValor = new RadioGroup(Panel_Client, QStringLiteral("cxRadioGroupValor")), linha++, 2, 1, 2);
    cxRadioGroupValor->SetItems({QStringLiteral("Aberto"), QStringLiteral("Atualizado")});
    cxRadioGroupValor->SetItemIndex(1);
    g->setColumnStretch(3, 1);

    cxRadioGroupValor->OnClick = [this](QObject* s) { cxRadioGroupValorClick(s); };
    btnContaContabil->OnClick = [this](QObject*) { btnContaContabilClick(); };
    btnEspecieCobranca->OnClick = [this](QObject*) { btnEspecieCobrancaClick(); };
    btnBanco->OnClick = [this](QObject*) { btnBancoClick(); };
    btnContaCorrente->OnClick = [this](QObject*) { btnContaCorrenteClick(); };
    edtContaContabil->OnExit = [this](QObject*) { edtContaContabilExit(); };
    edtEspecieCobranca->OnExit = [this](QObject*) { edtEspecieCobrancaExit(); };
    edtBanco->OnEnter = [this](QObject*) { edtBancoEnter(); };
    edtBanco->OnExit = [this](QObject*) { edtBancoExit(); };
    edtContaCorrente->OnEnter = [this](QObject*) { edtContaCorrenteEnter(); };
    edtContaCorrente->OnExit = [this](QObject*) { edtContaCorrenteExit(); };
    OnClose = [this](QObject*, CloseAction&) { FormClose(); };
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::Abre(qint64 titulo, const QString& origemProcesso) {
    SequencialTitulo = titulo;
    v_origem_processo = origemProcesso;
}

QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::origem(const char* campo) const {
    return Q_Origem->IsEmpty() ? QVariant() : Q_Origem->FieldByName(QString::fromLatin1(campo)).Value();
}

int TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::planoContasUnificado() const {
    return Detalhe ? Detalhe->plano_contas_unificado : 0;
}

int TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::utilizaEmpresaLocal() const {
    if (Detalhe) return Detalhe->nUtilizaEmpresaLocal;
    Sql s(QString::fromUtf8(Complementar_Configuracao_SQL));
    auto& q = s.Open();
    return q.IsEmpty() ? 0 : int(q.Fields(1).AsInteger());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::mostraValor() {
    const char* campo = cxRadioGroupValor->ItemIndex() == 0 ? "VALOR_ABERTO" : "VALOR_ATUALIZADO";
    lblValor->SetCaption(Q_Origem->IsEmpty() ? QString()
                                            : rtl::FormatFloat(QStringLiteral("###,###,##0.00"),
                                                                 Q_Origem->FieldByName(QString::fromLatin1(campo)).AsDecimal()));
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::cxRadioGroupValorClick(QObject*) { mostraValor(); }

QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::NumeroProposto() {
    const qint64 empresa = origem("CODIGO_EMPRESA").toLongLong();
    auto candidato = [&](qint64 titulo) {
        Sql s(QString::fromUtf8(Complementar_NumeroTitulo_SQL));
        auto& q = s.Bind("TITULO_RECEBER", titulo).Open();
        const qint64 parcela = q.FieldByName(QStringLiteral("PARCELA")).AsInteger();
        const QString prefixo = q.FieldByName(QStringLiteral("PREFIXO")).AsString();
        const QString sufixo = q.FieldByName(QStringLiteral("SUFIXO")).AsString();
        const QString proxima = QString::number(parcela + 1);
        QString numero = velmo::FormataNumeroTituloReceber(prefixo.isEmpty() ? proxima : prefixo, QString(), QString(), empresa, proxima);
        if (!sufixo.isEmpty()) numero += QStringLiteral("/") + sufixo;
        return numero;
    };
    QString numero = candidato(SequencialTitulo);
    // Each taken number is split again; a number already seen ends the walk.
    QStringList vistos;
    while (!vistos.contains(numero)) {
        vistos << numero;
        Sql s(QString::fromUtf8(Complementar_LocalizaTitulo_SQL));
        auto& q = s.Bind("NUMERO_TITULO", numero)
                      .Bind("CODIGO_EMPRESA", origem("CODIGO_EMPRESA"))
                      .Bind("CODIGO_CLIENTE", origem("CODIGO_CLIENTE"))
                      .Bind("CODIGO_ESPECIE", origem("CODIGO_ESPECIE"))
                      .Open();
        if (q.IsEmpty()) break;
        numero = candidato(q.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger());
    }
    return numero;
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormShow(QObject* sender) {
    TF_Consult_Form5::FormShow(sender);
    Q_Origem->Close();
    Q_Origem->ParamByName(QStringLiteral("TITULO_RECEBER")).setValue(SequencialTitulo);
    Q_Origem->Open();
    lblCliente->SetCaption(origem("CODIGO_CLIENTE").toString() + QStringLiteral(" - ") + origem("RAZAO_SOCIAL").toString());
    edtContaContabil->setText(origem("CODIGO_EMPENHO").toString());
    lblContaContabil->SetCaption(velmo::RetornaValorCampo(QStringLiteral("VELMO_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                          QStringLiteral("CODIGO_EMPENHO"), QString(), origem("CODIGO_EMPENHO"))
                                     .toString());
    edtEspecieCobranca->setText(origem("ID_ESPECIE_COBRANCA").toString());
    lblEspecieCobranca->SetCaption(origem("ESPECIE_DESCRICAO").toString());
    const bool correspondente = !origem("BANCO_CORRESPONDENTE").isNull();
    edtBanco->setText(origem(correspondente ? "BANCO_CORRESPONDENTE" : "CODIGO_BANCO").toString());
    Sql b(QString::fromUtf8(Complementar_Banco_SQL));
    auto& qb = b.Bind("BANCO", edtBanco->text()).Open();
    lblBanco->SetCaption(qb.IsEmpty() ? QString() : qb.Fields(0).AsString());
    v_sequencial_conta_corrente = origem(correspondente ? "SEQ_CONTA_CORRESPONDENTE" : "SEQUENCIAL_CONTA_CORRENTE").toLongLong();
    Sql c(Q_ContaPorChave_SQL, {{"sequencial_conta_corrente", v_sequencial_conta_corrente}});
    auto& qc = c.Open();
    edtContaCorrente->setText(qc.IsEmpty() ? QString() : qc.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
    lblContaCorrente->SetCaption(qc.IsEmpty() ? QString() : qc.FieldByName(QStringLiteral("NOME")).AsString());
    cxRadioGroupValor->SetItemIndex(1);
    mostraValor();
    const QDate hoje = velmo::RetornaDataServidor().date();
    const QDate vencimento = Q_Origem->IsEmpty() ? QDate() : Q_Origem->FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDate();
    edtDataVencimento->SetDate(!vencimento.isValid() || vencimento < hoje ? hoje : vencimento);
    v_numero_titulo = NumeroProposto();
    edtTitulo->setText(v_numero_titulo);
    estadoGerado(false);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::estadoGerado(bool gerado) {
    B_Gravar->SetCaption(gerado ? QStringLiteral("&Desfazer") : QStringLiteral("&Gravar"));
    b_detalhe->setEnabled(gerado);
    b_imprime->setEnabled(gerado);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::abreGerados() {
    Q_TituloReceberGerado->Close();
    Q_TituloReceberGerado->ParamByName(QStringLiteral("TITULO_RECEBER")).setValue(SequencialTitulo);
    Q_TituloReceberGerado->Open();
}

// ---- fields ----

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaContabilExit() {
    const QString codigo = edtContaContabil->text().trimmed();
    lblContaContabil->SetCaption(velmo::RetornaValorCampo(QStringLiteral("VELMO_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                          QStringLiteral("CODIGO_EMPENHO"), QString(), codigo)
                                     .toString());
    if (codigo.isEmpty()) return;
    if (planoContasUnificado() != 0) {
        if (Detalhe) Detalhe->verificaContaContabil(codigo);
        Sql s(Q_EmpenhoUnificado_SQL, {{"codigo_empenho", codigo}, {"codigo_empresa", origem("CODIGO_EMPRESA")}});
        auto& e = s.Open();
        if (e.IsEmpty()) return;
        if (e.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0) Recusa(u8("Conta Contábil Desativada!!"), MsgDlgType::mtWarning, edtContaContabil);
        if (e.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsInteger() == 0)
            Recusa(u8("Conta Contábil não ativada para Financeiro!!"), MsgDlgType::mtWarning, edtContaContabil);
        return;
    }
    Sql s(Q_EmpenhoProprio_SQL, {{"codigo_empenho", codigo}});
    auto& e = s.Open();
    if (e.IsEmpty()) return;
    if (e.FieldByName(QStringLiteral("ATIVO")).AsInteger() == 0) Recusa(u8("Empenho Desativado!!"), MsgDlgType::mtWarning, edtContaContabil);
    if (e.FieldByName(QStringLiteral("TIPO_EMPENHO_FINANCEIRO")).AsInteger() == 0)
        Recusa(u8("Empenho não ativado para Financeiro!!"), MsgDlgType::mtWarning, edtContaContabil);
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtEspecieCobrancaExit() {
    const QString especie = edtEspecieCobranca->text().trimmed();
    Sql s(QString::fromUtf8(Complementar_EspecieCobranca_SQL));
    auto& q = s.Bind("ESPECIE", especie).Open();
    lblEspecieCobranca->SetCaption(especie.isEmpty() ? u8("< Todos >") : (q.IsEmpty() ? QString() : q.Fields(0).AsString()));
    edtContaCorrente->clear();
    lblContaCorrente->SetCaption(QString());
    v_sequencial_conta_corrente = 0;
    const bool trava = !q.IsEmpty() && q.FieldByName(QStringLiteral("TIPO")).AsString() == QLatin1String("CO") &&
                       origem("BANCO_CORRESPONDENTE").isNull();
    if (trava) {
        edtBancoEnter();
        edtBanco->setText(q.FieldByName(QStringLiteral("CODIGO_BANCO")).AsString());
        edtBancoExit();
    }
    edtBanco->setEnabled(!trava);
    btnBanco->setEnabled(!trava);
    SetColor(edtBanco, trava ? clBtnFace() : clWindow());
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoEnter() { OldCodBanco = edtBanco->text().trimmed().toLongLong(); }

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtBancoExit() {
    const QString codigo = edtBanco->text().trimmed();
    if (codigo.isEmpty()) {
        lblBanco->SetCaption(QString());
        return;
    }
    Sql s(QString::fromUtf8(Complementar_Banco_SQL));
    auto& q = s.Bind("BANCO", codigo).Open();
    if (q.IsEmpty()) Recusa(u8("Banco inválido! Verifique!"), MsgDlgType::mtWarning, edtBanco);
    lblBanco->SetCaption(q.Fields(0).AsString());
    NewCodBanco = codigo.toLongLong();
    Sql cfg(QString::fromUtf8(Complementar_Configuracao_SQL));
    auto& c = cfg.Open();
    if (c.IsEmpty() || c.Fields(0).AsInteger() != 1 || NewCodBanco == OldCodBanco) return;
    Sql p(QString::fromUtf8(Q_ContaPadraoBanco_SQL),
          {{"codigo_banco", NewCodBanco}, {"empresa_local", utilizaEmpresaLocal()}, {"codigo_empresa", origem("CODIGO_EMPRESA_LOCAL")}});
    auto& cp = p.Open();
    v_sequencial_conta_corrente = cp.IsEmpty() ? 0 : cp.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger();
    edtContaCorrente->setText(cp.IsEmpty() ? QString() : cp.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
    edtContaCorrenteExit();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteEnter() {}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::edtContaCorrenteExit() {
    const QString numero = edtContaCorrente->text().trimmed();
    if (numero.isEmpty()) {
        v_sequencial_conta_corrente = 0;
        lblContaCorrente->SetCaption(QString());
        return;
    }
    const platform::db::Params p{{"codigo_banco", edtBanco->text().trimmed()},
                                      {"CONTA", numero},
                                      {"empresa_local", utilizaEmpresaLocal()},
                                      {"codigo_empresa", origem("CODIGO_EMPRESA_LOCAL")}};
    const qint64 quantas = Sql(QString::fromUtf8(Q_ContaNumeroQuantas_SQL), p).Value().toLongLong();
    if (quantas == 1) {
        Sql s(QString::fromUtf8(Q_ContaNumero_SQL), p);
        auto& q = s.Open();
        v_sequencial_conta_corrente = q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger();
        lblContaCorrente->SetCaption(q.FieldByName(QStringLiteral("NOME")).AsString());
        return;
    }
    if (quantas > 1) {
        MessageDlg(u8("Existem várias contas correntes com o número informado..") + QStringLiteral("\r") +
                       u8(" Informe a conta corrente desejada na pesquisa a seguir!"),
                   MsgDlgType::mtWarning, mbOK);
        btnContaCorrenteClick();
        if (v_sequencial_conta_corrente == 0) edtContaCorrente->clear();
    }
}

QVariant TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::pesquisaContaCorrente(int colunaRetorno) {
    auto* p = velmo::F_PesquisaGlobal.get();
    if (!p) return QVariant();
    p->Query->Close();
    p->Query->SetSql(QString::fromUtf8(PesquisaContaCorrente_SQL));
    p->Query->ParamByName(QStringLiteral("codigo_banco")).setValue(edtBanco->text().trimmed());
    p->Query->ParamByName(QStringLiteral("empresa_local")).setValue(utilizaEmpresaLocal());
    p->Query->ParamByName(QStringLiteral("codigo_empresa")).setValue(origem("CODIGO_EMPRESA_LOCAL"));
    p->ResultField = colunaRetorno;
    p->WordSearch = true;
    return p->Open();
}

namespace {
QVariant pesquisa(const char* sql, int coluna) {
    auto* p = velmo::F_PesquisaGlobal.get();
    if (!p) return QVariant();
    p->Query->Close();
    p->Query->SetSql(QString::fromUtf8(sql));
    p->ResultField = coluna;
    p->WordSearch = true;
    return p->Open();
}
}  // namespace

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaContabilClick() {
    const QVariant v = pesquisa(PesquisaEmpenho_SQL, 2);
    if (v.isNull()) return;
    edtContaContabil->setText(v.toString());
    edtContaContabilExit();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnEspecieCobrancaClick() {
    const QVariant v = pesquisa(PesquisaEspecieCobranca_SQL, 1);
    if (v.isNull()) return;
    edtEspecieCobranca->setText(v.toString());
    edtEspecieCobrancaExit();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnBancoClick() {
    const QVariant v = pesquisa(PesquisaBanco_SQL, 2);
    if (v.isNull()) return;
    edtBancoEnter();
    edtBanco->setText(v.toString());
    edtBancoExit();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::btnContaCorrenteClick() {
    const QVariant chave = pesquisaContaCorrente(5);
    if (chave.isNull()) return;
    v_sequencial_conta_corrente = chave.toLongLong();
    Sql c(Q_ContaPorChave_SQL, {{"sequencial_conta_corrente", chave}});
    auto& q = c.Open();
    edtContaCorrente->setText(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NUMERO_CONTA")).AsString());
    lblContaCorrente->SetCaption(q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("NOME")).AsString());
}

QString TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::TipoParametrizacao(qint64 ATituloReceber) {
    Sql t(QString::fromUtf8(BoletoTitulo_Titulo_SQL));
    auto& q = t.Bind("TITULO_RECEBER", ATituloReceber).Open();
    if (q.IsEmpty()) return QString();
    return slips::RetornaTipoRemessaConta(q.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).Value());
}

// ---- generating and undoing ----

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::B_GravarClick(QObject*) {
    auto& db = banco();
    if (B_Gravar->Caption() == QLatin1String("&Gravar")) {
        Sql b(QString::fromUtf8(Complementar_Banco_SQL));
        if (edtBanco->text().trimmed().isEmpty() || b.Bind("BANCO", edtBanco->text().trimmed()).Open().IsEmpty())
            Recusa(u8("Banco inválido! Verifique!"), MsgDlgType::mtWarning, edtBanco);
        Sql conta(Q_ContaNumero_SQL, {{"codigo_banco", edtBanco->text().trimmed()},
                                                          {"CONTA", edtContaCorrente->text().trimmed()},
                                                          {"empresa_local", utilizaEmpresaLocal()},
                                                          {"codigo_empresa", origem("CODIGO_EMPRESA_LOCAL")}});
        auto& qc = conta.Open();
        bool achou = false;
        for (qc.First(); !qc.Eof(); qc.Next())
            if (qc.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger() == v_sequencial_conta_corrente) achou = true;
        if (!achou && !qc.IsEmpty() && v_sequencial_conta_corrente == 0) {
            v_sequencial_conta_corrente = qc.FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger();
            achou = true;
        }
        if (!achou) Recusa(u8("Número da conta inválido ou não pertence ao Banco! Verifique!"), MsgDlgType::mtWarning, edtContaCorrente);
        platform::db::ConfirmaComOTrabalhoDoChamador(db, [&] {
            Sql(QString::fromUtf8(Complementar_Gera_SQL))
                .Bind("TITULO", SequencialTitulo)
                .Bind("NUMERO", edtTitulo->text().trimmed())
                .Bind("EMPENHO", edtContaContabil->text().trimmed())
                .Bind("ESPECIE", edtEspecieCobranca->text().trimmed())
                .Bind("BANCO", edtBanco->text().trimmed())
                .Bind("CONTA", v_sequencial_conta_corrente)
                .Bind("VENCIMENTO", QDateTime(edtDataVencimento->Date(), QTime(0, 0)))
                .Bind("ORIGEM", v_origem_processo)
                .Bind("TIPO_VALOR", cxRadioGroupValor->ItemIndex() == 0 ? QStringLiteral("VA") : QStringLiteral("VT"))
                .Exec();
        });
        abreGerados();
        if (Q_TituloReceberGerado->IsEmpty()) return;
        MessageDlg(u8("Conversão realizada com sucesso! Gerado a Chave ") +
                       Q_TituloReceberGerado->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsString(),
                   MsgDlgType::mtInformation, mbOK);
        estadoGerado(true);
        return;
    }
    if (MessageDlg(u8("Deseja realmente desfazer a Conversão do Título?"), MsgDlgType::mtConfirmation, mbYes | mbNo) != mrYes) return;
    abreGerados();
    if (!Q_TituloReceberGerado->IsEmpty() &&
        Sql(QString::fromUtf8(Complementar_VerificaBoleto_SQL))
                .Bind("TITULO_RECEBER", Q_TituloReceberGerado->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value())
                .Value()
                .toLongLong() > 0) {
        MessageDlg(u8("Operação não permitida o boleto já foi impresso!"), MsgDlgType::mtError, mbOK);
        return;
    }
    platform::db::ConfirmaComOTrabalhoDoChamador(db, [&] {
        Sql(QString::fromUtf8(Complementar_Exclui_SQL)).Bind("TITULO", SequencialTitulo).Exec();
    });
    abreGerados();
    if (!Q_TituloReceberGerado->IsEmpty()) return;
    MessageDlg(u8("Conversão desfeita com sucesso!"), MsgDlgType::mtInformation, mbOK);
    estadoGerado(false);
}

// ---- details and printing ----

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_detalheClick(QObject*) {
    abreGerados();
    if (Q_TituloReceberGerado->IsEmpty()) return;
    auto* v = Form::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza>(this);
    v->Mostra(*Q_TituloReceberGerado);
    v->ShowModal();
    v->Free();
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::b_imprimeClick(QObject*) {
    Sql par(QString::fromUtf8(Complementar_DescontoAbatimentoBoleto_SQL));
    const bool valorOriginal = par.Bind("EMPRESA", origem("CODIGO_EMPRESA")).Value().toLongLong() == 1;
    abreGerados();
    if (Q_TituloReceberGerado->IsEmpty()) return;
    const qint64 gerado = Q_TituloReceberGerado->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).AsInteger();
    const bool temBoleto =
        Sql(QString::fromUtf8(Complementar_VerificaBoleto_SQL)).Bind("TITULO_RECEBER", gerado).Value().toLongLong() > 0;
    if (temBoleto) {
        const QString tipo = TipoParametrizacao(gerado);
        if (tipo != QLatin1String("PM") && tipo != QLatin1String("PA")) {
            auto* servico = Form::Create<slips::TF_eDocImpressaoBoleto>(this);
            servico->Empresa = Q_TituloReceberGerado->FieldByName(QStringLiteral("CODIGO_EMPRESA")).Value();
            try {
                Rotas.ImprimeBoletoGerado(*servico, gerado, true);
            } catch (...) {
                servico->Free();
                throw;
            }
            servico->Free();
            return;
        }
        AbreRegistroPlugBoleto({Q_ParametrosPlugBoleto, Q_Obs_Banco, Q_SolicitaPlugBoleto}, FSQLPlugBoleto, gerado, 0, QDate::currentDate(),
                               false);
        Rotas.IncluiBoletosPlugBoleto(Q_ParametrosPlugBoleto, Q_Obs_Banco);
        Q_SolicitaPlugBoleto->Close();
        Q_SolicitaPlugBoleto->Open();
        Rotas.ImprimeBoletosPlugBoleto(Q_SolicitaPlugBoleto);
        return;
    }
    const QVariant correspondente = Q_TituloReceberGerado->FieldByName(QStringLiteral("SEQ_CONTA_CORRESPONDENTE")).Value();
    const qint64 conta = correspondente.isNull()
                             ? Q_TituloReceberGerado->FieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).AsInteger()
                             : correspondente.toLongLong();
    if (!velmo::VerificaHomologacaoBoleto(QString(), true, conta,
                                          Q_TituloReceberGerado->FieldByName(QStringLiteral("ID_ESPECIE_COBRANCA")).AsInteger()))
        return;
    ScreenRegistry::Open(kTituloReceberBoleto, this,
                         ImprimeBoletoTitulo{gerado, valorOriginal, true, false, nullptr, Detalhe});
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar::FormClose() {
    Q_ParametrosPlugBoleto->Close();
    Q_Obs_Banco->Close();
    Q_SolicitaPlugBoleto->Close();
}

// ---- the generated title's view ----

TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza(Form* owner)
    : TF_Single_Form5(owner) {
    setObjectName(QStringLiteral("F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza"));
    setWindowTitle(u8("Detalhes Título Receber"));
    F_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza = this;
    resize(700, 520);
    const std::vector<std::pair<const char*, const char*>> campos{
        {"Chave", "SEQUENCIAL_TITULO_RECEBER"}, {"Empresa Local", "NOME_EMPRESA_LOCAL"}, {"Empresa", "NOME_EMPRESA"},
        {"Espécie", "CODIGO_ESPECIE"}, {"Número", "NUMERO_TITULO"}, {"Cliente", "NOME_CLIENTE"},
        {"Emitente", "NOME_EMITENTE"}, {"Agente", "CODIGO_REPRESENTANTE"}, {"Conta Contábil", "CODIGO_EMPENHO"},
        {"Espécie Cobrança", "ESPECIE_COBRANCA"}, {"Banco", "NOME_BANCO"}, {"Objeto de Custo", "CODIGO_OBJETO_CUSTO"},
        {"Conta Corrente", "NUMERO_CONTA"}, {"Emissão", "DATA_EMISSAO"}, {"Vencimento Original", "DATA_VENCIMENTO_ORIGINAL"},
        {"Vencimento", "DATA_VENCIMENTO"}, {"Moeda", "CODIGO_INDICE"}, {"Valor", "VALOR"}, {"Multa", "MULTA"},
        {"Mora Diária", "MORA_DIARIA"}, {"Desconto", "DESCONTO"}, {"Abatimento", "ABATIMENTO"},
        {"Valor Atualizado", "VALOR_ATUALIZADO"}, {"Nosso Número", "NUMERO_TITULO_BANCO"}, {"Observação", "OBSERVACAO"}};
    auto* g = new QGridLayout(Panel_Client);
    int i = 0;
    for (auto& [rotulo, campo] : campos) {
        g->addWidget(new Label(Panel_Client, QString(), QString::fromUtf8(rotulo)), i / 2, (i % 2) * 2);
        auto* e = new Edit(Panel_Client, QStringLiteral("edt") + QString::fromLatin1(campo));
        e->SetReadOnly(true);
        SetColor(e, clBtnFace());
        g->addWidget(e, i / 2, (i % 2) * 2 + 1);
        Campos.emplace_back(QString::fromLatin1(campo), e);
        ++i;
    }
}

void TF_Titulo_Receber_Novo_Detalhe_Boleto_Visualiza::Mostra(platform::db::DataSet& titulo) {
    for (auto& [campo, e] : Campos) e->setText(titulo.FieldByName(campo).AsString());
}

// ---- registration ----

void RegistraBoletoTitulo() {
    GeraBoletosDaLista() = GeraBoletosTitulosMarcados;
    ScreenRegistry::Register(
        ScreenDef{kTituloReceberBoleto,
                  [](Form* dono) { return Form::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto>(dono); }, ModalRule::Modal, {}}
            .Takes(std::function<void(Form&, const ImprimeBoletoTitulo&)>([](Form& f, const ImprimeBoletoTitulo& p) {
                auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto&>(f);
                d.Lista = p.lista;
                d.Detalhe = p.detalhe;
                if (p.detalhe && p.detalhe->RotasBoleto) d.Rotas = *p.detalhe->RotasBoleto;
                if (p.detalhe) p.detalhe->vMostrouTelaImpressaoBoleto = false;
                d.setSequencialTitulo(p.titulo);
                d.ImpressaoBoletoPelaTelaTituloReceber = p.pelaLista;
                d.HabilitaDesabilitaComponentes(p.habilita);
                if (p.valorOriginal) d.habilitaOpcaoValorDocumento(true);
            })));
    ScreenRegistry::Register(
        ScreenDef{kTituloReceberBoletoComplementar,
                  [](Form* dono) { return Form::Create<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar>(dono); },
                  ModalRule::Modal, {}}
            .Takes(std::function<void(Form&, const GeraTituloComplementar&)>([](Form& f, const GeraTituloComplementar& p) {
                auto& d = static_cast<TF_Titulo_Receber_Novo_Detalhe_Boleto_Complementar&>(f);
                d.Detalhe = p.detalhe;
                if (p.origem == QLatin1String("S")) d.setWindowTitle(u8("Título a Receber Detalhe - Boleto Substituto"));
                d.Abre(p.titulo, p.origem);
            })));
}

}  // namespace receivables
