#include "freight/U_GerarFrete.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "frame/U_PesquisaGlobal.h"
#include "frame/U_VELMO.h"
#include "frame/U_VELMO_Controles.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Fretes_CTRC_Detalhe_SQL.h"
#include "freight/U_GerarFrete_SQL.h"
#include "freight/U_Nota_Faturada_CTRC.h"
#include "platform/db/Sql.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Format.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace freight {

using namespace platform::ui;
using platform::db::Params;
using platform::db::Sql;
using rtl::Decimal;
using velmo::telas::GeraFretesNotas;

GlobalForm<TF_GerarFrete> F_GerarFrete;

namespace {

// The screen's full height; the hidden "Composição do Frete" group's height comes off it.
constexpr int kAltura = 536;

QString tiposFrete(int tipo) {
    switch (tipo) {
    case 1: return QStringLiteral("CARNE");
    case 2: return QStringLiteral("FARINHA");
    case 3: return QStringLiteral("SEBO");
    default: return {};
    }
}

// A register read by its code: found when the statement has a row, the description its column.
LookupAnswer le(const char* sql, const Params& params, const char* descricao) {
    Sql s(sql, params);
    auto& q = s.Open();
    LookupAnswer a;
    if (q.IsEmpty()) return a;
    a.found = true;
    a.description = q.FieldByName(QString::fromLatin1(descricao)).AsString();
    for (int i = 0; i < q.FieldCount(); ++i) a.columns.insert(q.Fields(i).FieldName().toUpper(), q.Fields(i).Value());
    return a;
}

// The active cargo natures; an unknown code only leaves the description empty.
LookupSource fonteNatureza() {
    LookupSource natureza;
    natureza.key = QStringLiteral("natureza_carga");
    natureza.describe = [](long long c) { return le(Q_NaturezaCarga_SQL, {{"ID", c}}, "DESCRICAO"); };
    natureza.search = [] { return velmo::PesquisaPalavras2(Pesquisa_NaturezaCarga_SQL, {}, 1, 2, 1); };
    return natureza;
}

Label* rotulo(QWidget* pai, const char* texto) { return new Label(pai, QString(), QString::fromUtf8(texto)); }

velmo::TNumEdit* numero(QWidget* pai, const char* nome, int casas) {
    auto* e = new velmo::TNumEdit(pai, QString::fromLatin1(nome));
    e->SetDecimals(casas);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000.000.000,000")) + 12);
    return e;
}

// A code field of whole numbers.
void soDigitos(LookupField* campo) {
    campo->Code()->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), campo->Code()));
    campo->ZeroIsEmpty = true;
}

long long codigo(const LookupField* campo) { return campo->Value().isNull() ? 0 : campo->Value().toLongLong(); }

}  // namespace

TF_GerarFrete::TF_GerarFrete(Form* owner) : TF_Single_Form(owner) {
    setObjectName(QStringLiteral("F_GerarFrete"));
    const QString titulo = QStringLiteral("Gerar Frete");
    setWindowTitle(titulo);
    AddTranslation(QString(), QStringLiteral("Caption"), {titulo, titulo, titulo});
    F_GerarFrete = this;
    KeyPreview = true;
    B_GerarFrete = ToolBar1->AddButton(QStringLiteral("B_GerarFrete"), QStringLiteral("Gerar Frete"));
    B_GerarFrete->OnClick = [this](QObject* s) { B_GerarFreteClick(s); };
    // The caption's bold text needs more than the bar's button width.
    B_GerarFrete->resize(B_GerarFrete->fontMetrics().horizontalAdvance(B_GerarFrete->text()) + 16, B_GerarFrete->height());
    ToolBar1->PlaceInOrder();

    // "Remetente".
    GroupBox_Remetente = new GroupBox(Panel_Client, QStringLiteral("GroupBox_Remetente"), QStringLiteral("Remetente"));
    GroupBox_Remetente->resize(720, 58);
    Panel::SetAlign(GroupBox_Remetente, Align::Top);
    {
        LookupSource fonte;
        fonte.key = QStringLiteral("remetente_frete");
        fonte.describe = [](long long c) { return le(Q_Remetente_SQL, {{"CODIGO", c}}, "DESCRICAO"); };
        // F3 in the locked field searches nothing.
        fonte.search = [this] {
            if (!Remetente->SearchButton()->isEnabled()) return QVariant();
            return velmo::PesquisaPalavras2(Pesquisa_Entidade_SQL, {{"USUARIO", velmo::RetornaUsuario()}}, 1, 2, 1);
        };
        Remetente = new LookupField(GroupBox_Remetente, QStringLiteral("Remetente"), fonte);
        Remetente->NameParts(QStringLiteral("Edit_Remetente"), QStringLiteral("B_Remetente"), QStringLiteral("Label_NomeRemetente"));
        soDigitos(Remetente);
        Remetente->OnAccept = [this](LookupField& f) { RemetenteExit(f); };
        Label_UFRemetente = new Label(GroupBox_Remetente, QStringLiteral("Label_UFRemetente"));
        Label_UFRemetente->setMinimumWidth(Label_UFRemetente->fontMetrics().horizontalAdvance(QStringLiteral("MM")) + 4);
        auto* h = new QHBoxLayout(GroupBox_Remetente);
        h->addWidget(rotulo(GroupBox_Remetente, "Entidade"));
        h->addWidget(Remetente, 1);
        h->addWidget(rotulo(GroupBox_Remetente, "UF"));
        h->addWidget(Label_UFRemetente);
    }

    // "Composição do Frete", typed.
    GroupBox_Manual = new GroupBox(Panel_Client, QStringLiteral("GroupBox_Manual"), QStringLiteral("Composição do Frete"));
    GroupBox_Manual->resize(720, 196);
    Panel::SetAlign(GroupBox_Manual, Align::Top);
    {
        RG_QuemPaga = new RadioGroup(GroupBox_Manual, QStringLiteral("RG_QuemPaga"), QStringLiteral("Frete"));
        RG_QuemPaga->SetItems({QStringLiteral("Pago"), QStringLiteral("A Pagar")});
        LookupSource preco;
        preco.key = QStringLiteral("preco_frete");
        preco.describe = [this](long long c) {
            LookupAnswer a = le(Q_PrecoFrete_SQL, {{"ID_PRECO_FRETE", c}, {"EMPRESA", pedido_.codigoEmpresa}}, "COMPLEMENTO_CIDADE");
            // A price of another company, or one without its complement, is no price here.
            a.found = a.found && !a.description.trimmed().isEmpty();
            return a;
        };
        preco.search = [this] { return velmo::PesquisaPalavras2(Pesquisa_PrecoFrete_SQL, {{"EMPRESA", pedido_.codigoEmpresa}}, 1, 2, 1); };
        preco.notFound = QStringLiteral("Código preço frete inválido!");
        preco.notFoundType = MsgDlgType::mtError;
        PrecoFrete = new LookupField(GroupBox_Manual, QStringLiteral("PrecoFrete"), preco);
        PrecoFrete->NameParts(QStringLiteral("Edit_PrecoFrete"), QStringLiteral("B_PrecoFrete"), QStringLiteral("Label_ComplementoPreco"));
        soDigitos(PrecoFrete);
        PrecoFrete->OnAccept = [this](LookupField& f) { PrecoFreteExit(f); };
        Label_TipoFrete = new Label(GroupBox_Manual, QStringLiteral("Label_TipoFrete"));
        Label_TipoFrete->setMinimumWidth(Label_TipoFrete->fontMetrics().horizontalAdvance(QStringLiteral("FARINHA")) + 8);
        Edit_ValorTonelada = numero(GroupBox_Manual, "Edit_ValorTonelada", 2);
        Edit_PesoNotas = numero(GroupBox_Manual, "Edit_PesoNotas", 3);
        Edit_QtdeItens = numero(GroupBox_Manual, "Edit_QtdeItens", 3);
        Edit_ConsiderarPeso = numero(GroupBox_Manual, "Edit_ConsiderarPeso", 3);
        velmo::HabilitaControle(Edit_PesoNotas, false);
        velmo::HabilitaControle(Edit_QtdeItens, false);
        NaturezaCarga = new LookupField(GroupBox_Manual, QStringLiteral("NaturezaCarga"), fonteNatureza());
        NaturezaCarga->NameParts(QStringLiteral("Edit_NaturezaCarga"), QStringLiteral("B_NaturezaCarga"), QStringLiteral("Label_NaturezaCarga"));
        soDigitos(NaturezaCarga);
        LookupSource transportadora;
        transportadora.key = QStringLiteral("transportadora_subcontrato");
        transportadora.describe = [](long long c) { return le(Q_TransportadoraObs_SQL, {{"CODIGO", c}}, "DESCRICAO"); };
        transportadora.search = [] { return velmo::PesquisaPalavras1(Pesquisa_TransportadoraObs_SQL, 2); };
        Transportadora = new LookupField(GroupBox_Manual, QStringLiteral("Transportadora"), transportadora);
        Transportadora->NameParts(QStringLiteral("Edit_Transportadora"), QStringLiteral("B_Transportadora"),
                                  QStringLiteral("Label_NomeTransportadora"));
        Transportadora->ZeroIsEmpty = true;
        Transportadora->OnAccept = [this](LookupField& f) { TransportadoraExit(f); };

        auto* h = new QHBoxLayout(GroupBox_Manual);
        h->addWidget(RG_QuemPaga, 0, Qt::AlignTop);
        auto* g = new QGridLayout;
        h->addLayout(g, 1);
        g->addWidget(rotulo(GroupBox_Manual, "Preço Frete"), 0, 0);
        g->addWidget(PrecoFrete, 0, 1, 1, 3);
        g->addWidget(rotulo(GroupBox_Manual, "Tipo Frete"), 0, 4);
        g->addWidget(Label_TipoFrete, 0, 5);
        g->addWidget(rotulo(GroupBox_Manual, "Valor / Tonelada"), 1, 0);
        g->addWidget(Edit_ValorTonelada, 1, 1);
        g->addWidget(rotulo(GroupBox_Manual, "Natureza Carga"), 2, 0);
        g->addWidget(NaturezaCarga, 2, 1, 1, 5);
        g->addWidget(rotulo(GroupBox_Manual, "Peso Notas"), 3, 0);
        g->addWidget(Edit_PesoNotas, 3, 1);
        g->addWidget(rotulo(GroupBox_Manual, "Qtde Itens"), 3, 2);
        g->addWidget(Edit_QtdeItens, 3, 3);
        g->addWidget(rotulo(GroupBox_Manual, "Considerar Peso"), 4, 0);
        g->addWidget(Edit_ConsiderarPeso, 4, 1);
        g->addWidget(rotulo(GroupBox_Manual, "Transportadora"), 5, 0);
        g->addWidget(Transportadora, 5, 1, 1, 5);
        g->setColumnStretch(5, 1);
    }

    // "Composição do Frete", from the orders.
    GroupBox_Automatico = new GroupBox(Panel_Client, QStringLiteral("GroupBox_Automatico"), QStringLiteral("Composição do Frete"));
    GroupBox_Automatico->resize(720, 136);
    Panel::SetAlign(GroupBox_Automatico, Align::Top);
    {
        RG_TipoFrete = new RadioGroup(GroupBox_Automatico, QStringLiteral("RG_TipoFrete"), QStringLiteral("Tipo Frete"));
        RG_TipoFrete->SetItems({QStringLiteral("Carne"), QStringLiteral("Farinha"), QStringLiteral("Sebo")});
        NaturezaCargaAutomatico = new LookupField(GroupBox_Automatico, QStringLiteral("NaturezaCargaAutomatico"), fonteNatureza());
        NaturezaCargaAutomatico->NameParts(QStringLiteral("Edit_NaturezaCargaAutomatico"), QStringLiteral("B_NaturezaCargaAutomatico"),
                                           QStringLiteral("Label_NaturezaCargaAutomatico"));
        soDigitos(NaturezaCargaAutomatico);
        auto* h = new QHBoxLayout(GroupBox_Automatico);
        h->addWidget(RG_TipoFrete);
        h->addWidget(rotulo(GroupBox_Automatico, "Natureza Carga"), 0, Qt::AlignTop);
        h->addWidget(NaturezaCargaAutomatico, 1, Qt::AlignTop);
    }

    // "Observações".
    GroupBox_Observacao = new GroupBox(Panel_Client, QStringLiteral("GroupBox_Observacao"), QStringLiteral("Observações"));
    Panel::SetAlign(GroupBox_Observacao, Align::Client);
    {
        Memo_Observacao = new Memo(GroupBox_Observacao, QStringLiteral("Memo_Observacao"));
        Memo_Observacao->SetMaxLength(200);
        B_ObservacaoPadrao = new SpeedButton(GroupBox_Observacao, QStringLiteral("B_ObservacaoPadrao"),
                                             QStringLiteral("Insere Observação Padrão (F8)"));
        B_ObservacaoTransporte = new SpeedButton(GroupBox_Observacao, QStringLiteral("B_ObservacaoTransporte"),
                                                 QStringLiteral("Insere Observação de Transporte"));
        B_ObservacaoPadrao->OnClick = [this](QObject* s) { B_ObservacaoPadraoClick(s); };
        B_ObservacaoTransporte->OnClick = [this](QObject* s) { B_ObservacaoTransporteClick(s); };
        Memo_Observacao->OnKeyDown = [this](QObject*, int& key, Qt::KeyboardModifiers) {
            if (key != Qt::Key_F8) return;
            key = 0;
            B_ObservacaoPadrao->Click();
        };
        auto* v = new QVBoxLayout(GroupBox_Observacao);
        v->addWidget(Memo_Observacao, 1);
        auto* botoes = new QHBoxLayout;
        botoes->addWidget(B_ObservacaoPadrao);
        botoes->addWidget(B_ObservacaoTransporte);
        botoes->addStretch();
        v->addLayout(botoes);
    }
    resize(720, kAltura);
}

void TF_GerarFrete::GeraFretes(const GeraFretesNotas& pedido) { pedido_ = pedido; }

Decimal TF_GerarFrete::valor(const velmo::TNumEdit* e) const {
    QString t;
    for (QChar c : e->text())
        if (c.isDigit() || c == u'-') t += c;
        else if (c == u',') t += u'.';
    Decimal d;
    return t.isEmpty() || !Decimal::tryParse(t, d) ? Decimal() : d;
}

void TF_GerarFrete::poeValor(velmo::TNumEdit* e, const Decimal& v) {
    e->setText(v.roundHalfEven(e->Decimals()).toString().replace(u'.', u','));
    e->update();
}

void TF_GerarFrete::FormShow(QObject* sender) {
    TF_Single_Form::FormShow(sender);
    // 1.
    CalculaFreteAutomatico = Sql(Q_CalculaFreteAutomatico_SQL, {{"EMPRESA", pedido_.codigoEmpresa}}).Value().toInt();
    RG_TipoFrete->SetItemIndex(0);
    // The selected notes' weight and item quantity, in one statement.
    std::vector<qint64> notas;
    for (const auto& n : pedido_.notas) notas.push_back(n.sequencialNotaSaida);
    Sql peso(Q_Peso_SQL, {{"NOTAS", platform::db::ArrayText(notas)}});
    auto& q = peso.Open();
    poeValor(Edit_QtdeItens, q.FieldByName(QStringLiteral("QUANTIDADE")).AsDecimal());
    if (CalculaFreteAutomatico != 0) {
        // 2.
        velmo::LimpaClausulaIn(0);
        QList<long long> pedidos;
        for (const auto& n : pedido_.notas) pedidos << n.sequencialPedido;
        velmo::InsereClausulaInNumeros(0, pedidos);
        Sql automatico(Q_FretePedidoAutomatico_SQL, {{"SEQUENCIAL_ROMANEIO", pedido_.sequencialRomaneio}});
        auto& a = automatico.Open();
        const bool vazio = a.IsEmpty();
        auto coluna = [&](const char* c) { return vazio ? Decimal() : a.FieldByName(QString::fromLatin1(c)).AsDecimal(); };
        poeValor(Edit_PesoNotas, coluna("PESO_BRUTO_TOTAL"));
        poeValor(Edit_ConsiderarPeso, coluna("PESO_BRUTO_TOTAL"));
        poeValor(Edit_ValorTonelada, coluna("VALOR_FRETE_TOTAL"));
        Transportadora->Code()->setText(vazio ? QString() : a.FieldByName(QStringLiteral("SEQUENCIAL_TRANSPORTADORA")).AsString());
        Transportadora->Check();
        mostraAutomatico();
    } else {
        // 3.
        const Decimal p = q.FieldByName(QStringLiteral("PESO")).AsDecimal();
        poeValor(Edit_PesoNotas, p);
        poeValor(Edit_ConsiderarPeso, p);
        mostraManual();
    }
    // 4.
    RG_QuemPaga->SetItemIndex(pedido_.freteRomaneio == QLatin1String("E") ? 0 : 1);
    // 5. The company's own entity sends, and cannot be changed.
    const QVariant propria = Sql(Q_EntidadeEmpresa_SQL, {{"EMPRESA", pedido_.codigoEmpresa}}).Value();
    if (!propria.isNull()) {
        Remetente->Code()->setText(QString::number(propria.toLongLong()));
        Remetente->Check();
        velmo::HabilitaControle(Remetente->Code(), false);
        Remetente->SearchButton()->setEnabled(false);
    }
}

void TF_GerarFrete::mostraAutomatico() {
    GroupBox_Manual->setVisible(false);
    GroupBox_Automatico->setVisible(true);
    resize(width(), kAltura - GroupBox_Manual->height());
    Panel::Realign(Panel_Client);
}

void TF_GerarFrete::mostraManual() {
    GroupBox_Manual->setVisible(true);
    GroupBox_Automatico->setVisible(false);
    resize(width(), kAltura - GroupBox_Automatico->height());
    Panel::Realign(Panel_Client);
}

void TF_GerarFrete::RemetenteExit(LookupField& campo) {
    Label_UFRemetente->setText(campo.IsEmpty() ? QString() : campo.Answer().columns.value(QStringLiteral("UF")).toString());
}

void TF_GerarFrete::PrecoFreteExit(LookupField& campo) {
    if (campo.IsEmpty()) {
        TipoFretePreco = 0;
        Label_TipoFrete->clear();
        poeValor(Edit_ValorTonelada, Decimal());
        return;
    }
    const QVariantMap& c = campo.Answer().columns;
    TipoFretePreco = c.value(QStringLiteral("TIPO_FRETE")).toInt();
    Label_TipoFrete->setText(tiposFrete(TipoFretePreco));
    poeValor(Edit_ValorTonelada, Decimal::fromString(c.value(QStringLiteral("VALOR_FRETE")).toString()));
}

void TF_GerarFrete::TransportadoraExit(LookupField& campo) {
    AceitaObsSubcontrato = campo.IsEmpty() ? 0 : campo.Answer().columns.value(QStringLiteral("ACEITA_OBS_SUBCONTRATO")).toInt();
}

void TF_GerarFrete::B_ObservacaoPadraoClick(QObject*) {
    const QString padrao = Sql(Q_ObservacaoCTRC_SQL, {{"EMPRESA", pedido_.codigoEmpresa}}).Text();
    if (padrao.trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Observação não cadastrada"), MsgDlgType::mtError, mbOK);
        return;
    }
    Memo_Observacao->SetText(padrao);
}

void TF_GerarFrete::B_ObservacaoTransporteClick(QObject*) {
    const QString codigoTransportadora = Transportadora->Code()->text().trimmed();
    if (codigoTransportadora.isEmpty() || codigoTransportadora == QLatin1String("0"))
        Recusa(QStringLiteral("Informe a Transportadora!"), MsgDlgType::mtWarning, Transportadora->Code());
    if (AceitaObsSubcontrato == 0)
        Recusa(QStringLiteral("Observação não permitida para esta Transportadora! "), MsgDlgType::mtInformation, Transportadora->Code());
    Sql veiculo(Q_VeiculoRomaneio_SQL, {{"SEQUENCIAL_ROMANEIO", pedido_.sequencialRomaneio}});
    auto& v = veiculo.Open();
    auto campo = [&](const char* c) { return v.IsEmpty() ? QString() : v.FieldByName(QString::fromLatin1(c)).AsString(); };
    Memo_Observacao->SetText(Memo_Observacao->Text() + QStringLiteral("TRANSPORTE SUBCONTRATADO COM ") +
                             Transportadora->Answer().description + QStringLiteral(", PROPRIETARIA DO VEICULO MARCA ") +
                             campo("MARCA_VEICULO") + QStringLiteral(", PLACA ") + campo("PLACA_VEICULO") + QStringLiteral(", UF ") +
                             campo("UF_PLACA"));
}

void TF_GerarFrete::B_GerarFreteClick(QObject*) {
    // The field being typed in is left first, so its exit checks it.
    if (!SetActiveControl(nullptr)) rtl::Abort();
    // The carrier is converted before anything is written: a bad one leaves no notes behind.
    const qint64 transportadora = rtl::StrToInt(Transportadora->Code()->text().trimmed());
    const bool automatico = CalculaFreteAutomatico != 0;
    // Typed, the freight type is the chosen price's (the type radio is the other group's).
    const int tipoFrete = automatico || TipoFretePreco == 0 ? RG_TipoFrete->ItemIndex() + 1 : TipoFretePreco;
    QList<long long> notas;
    for (const auto& n : pedido_.notas) notas << n.sequencialNotaSaida;
    platform::db::ConfirmaComOTrabalhoDoChamador(platform::db::Database::byName(QStringLiteral("Data_Base")), [&] {
        // 1.
        velmo::LimpaClausulaIn(1);
        velmo::InsereClausulaInNumeros(1, notas);
        // 2.
        Sql(GerarFrete_SQL, {{"sequencial_romaneio", pedido_.sequencialRomaneio},
                             {"id_entidade_remetente", codigo(Remetente)},
                             {"id_preco_frete", codigo(PrecoFrete)},
                             {"id_natureza_carga", codigo(automatico ? NaturezaCargaAutomatico : NaturezaCarga)},
                             {"quem_paga", RG_QuemPaga->ItemIndex()},
                             {"observacao", Memo_Observacao->Text()},
                             {"sequencial_transportadora", transportadora},
                             {"considerar_peso", valor(Edit_ConsiderarPeso).toString()},
                             {"valor_frete", valor(Edit_ValorTonelada).toString()},
                             {"peso_nota", valor(Edit_PesoNotas).toString()},
                             {"tipo_frete", tipoFrete}})
            .Exec();
    });
    // 3.
    ScreenRegistry::Open(QString::fromLatin1(kFretesCTRC), this);
    Close();
}

void RegistraGerarFrete() {
    ScreenDef gerar{velmo::telas::kGerarFrete, [](Form* dono) { return Form::Create<TF_GerarFrete>(dono); }, ModalRule::Modal, {}};
    gerar.Takes(&TF_GerarFrete::GeraFretes);
    ScreenRegistry::Register(gerar);
    ScreenDef opcoes{velmo::telas::kNotaFaturadaCTRC, [](Form* dono) { return Form::Create<TF_Nota_Faturada_CTRC>(dono); },
                     ModalRule::Modal, {}};
    opcoes.Takes(&TF_Nota_Faturada_CTRC::GeraFretes);
    ScreenRegistry::Register(opcoes);
}

}  // namespace freight
