/*
 * Collects what a sanitary certificate or transit guide needs and runs the print routine named in
 * the configuration. The opener hands over the note first, FormShow then loads the company's
 * parameters, and a click on either print button reads the product summary, sets the page, opens
 * the job, runs the routine and closes the job. The routine works on this same screen object: it
 * reads the open summary, keeps the running totals and first consignee in the public fields, and
 * calls back the totals methods, which gather fields and query values into one DadosTotais for the
 * position tables.
 */
#include "invoicing/U_Rel_Nota_Avulsa_Certificado_Inspecao.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include <algorithm>

#include "frame/U_Impressao.h"
#include "frame/U_VELMO.h"
#include "invoicing/U_Rel_Nota_Avulsa_Certificado_Inspecao_SQL.h"
#include "invoicing/U_Rel_Nota_Avulsa_Certificado_Inspecao_Tabelas.h"
#include "platform/db/Sql.h"
#include "platform/rtl/Abort.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"

namespace invoicing {

using namespace platform::ui;
using platform::print::LinhasPorPolegada;
using platform::print::TamanhoFonte;

GlobalForm<TF_Rel_Nota_Avulsa_Certificado_Inspecao> F_Rel_Nota_Avulsa_Certificado_Inspecao;

namespace {

const QString kSemProdutos = QStringLiteral("Não há produtos para imprimir!");

// Prepares the text only; the methods that use the query set its parameters and open it.
platform::db::Query* consultaCertificado(QObject* dono, const char* nome, const char* sql) {
    auto* q = new platform::db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetSql(QString::fromUtf8(sql));
    return q;
}

// Takes two grid columns, the label in coluna and the field in coluna + 1, so the callers pass 0
// or 2 in this four-column layout.
Edit* edit(QWidget* pai, QGridLayout* l, int linha, int coluna, const char* nome, const QString& rotulo, bool maiusculas = false) {
    l->addWidget(new Label(pai, QString::fromLatin1(nome) + QStringLiteral("_Label"), rotulo), linha, coluna);
    auto* e = new Edit(pai, QString::fromLatin1(nome));
    if (maiusculas) e->SetCharCase(CharCase::Upper);
    l->addWidget(e, linha, coluna + 1);
    return e;
}

// Trimmed because the values are compared exactly with routine and method names: a trailing blank
// in the setting would miss its row in the page tables.
QString configuracao(const char* coluna) { return velmo::RetornaConfig(QString::fromLatin1(coluna)).toString().trimmed(); }

}  // namespace

TF_Rel_Nota_Avulsa_Certificado_Inspecao::TF_Rel_Nota_Avulsa_Certificado_Inspecao(Form* owner) : TF_Print_Form(owner) {
    setObjectName(QStringLiteral("F_Rel_Nota_Avulsa_Certificado_Inspecao"));
    setWindowTitle(QStringLiteral("Parâmetros de Impressão do Certificado / Guia"));
    // The two Executa methods take the screen from this global, so it has to be set before a print
    // can start.
    F_Rel_Nota_Avulsa_Certificado_Inspecao = this;
    resize(620, 440);
    // Both buttons run the same handler, which tells them apart by the sender: only B_Visualiza
    // turns the preview on.
    B_Visualiza->OnClick = [this](QObject* s) { B_VisualizaClick(s); };
    B_Imprime->OnClick = [this](QObject* s) { B_VisualizaClick(s); };

    auto* corpo = new QWidget(this);
    auto* l = new QGridLayout(corpo);
    rgTipoDocumento = new RadioGroup(corpo, QStringLiteral("rgTipoDocumento"), QStringLiteral("Tipo Documento"));
    // The order must follow the TipoDocumento enum, whose values are compared with ItemIndex: 0 is
    // the guide, 1 the certificate.
    rgTipoDocumento->SetItems({QStringLiteral("Guia Trânsito"), QStringLiteral("Certificado Sanitário")});
    l->addWidget(rgTipoDocumento, 0, 0, 1, 4);
    edSerie = edit(corpo, l, 1, 0, "edSerie", QStringLiteral("Série"));
    // Series, degrees and copies have starting values here, but FormShow replaces them with the
    // company's parameters. The unit text in edGrau2 is not replaced.
    edSerie->TypeText(QStringLiteral("1"));
    l->addWidget(new Label(corpo, QStringLiteral("lblGraus"), QStringLiteral("Graus")), 1, 2);
    auto* graus = new QHBoxLayout;
    edGrau1 = new Edit(corpo, QStringLiteral("edGrau1"));
    edGrau2 = new Edit(corpo, QStringLiteral("edGrau2"));
    edGrau1->TypeText(QStringLiteral("0"));
    edGrau2->TypeText(QStringLiteral("GRAUS"));
    graus->addWidget(edGrau1);
    graus->addWidget(edGrau2);
    l->addLayout(graus, 1, 3);
    l->addWidget(new Label(corpo, QStringLiteral("lblVias"), QStringLiteral("Vias")), 2, 0);
    edVias = new velmo::TNumEdit(corpo, QStringLiteral("edVias"));
    edVias->SetDecimals(0);
    edVias->SetValue(3);
    l->addWidget(edVias, 2, 1);
    l->addWidget(new Label(corpo, QStringLiteral("lblHoraLacre"), QStringLiteral("Hora Lacre")), 2, 2);
    AdrockDateTimeEdit3 = new QTimeEdit(corpo);
    AdrockDateTimeEdit3->setObjectName(QStringLiteral("AdrockDateTimeEdit3"));
    AdrockDateTimeEdit3->setDisplayFormat(QStringLiteral("HH:mm"));
    AdrockDateTimeEdit3->setTime(QTime(0, 0));
    l->addWidget(AdrockDateTimeEdit3, 2, 3);
    edNumeroLacre = edit(corpo, l, 3, 0, "edNumeroLacre", QStringLiteral("Número Lacre"));
    edPlaca = edit(corpo, l, 3, 2, "edPlaca", QStringLiteral("Placa"), true);
    edtEstabelecimentoOrigem = edit(corpo, l, 4, 0, "edtEstabelecimentoOrigem", QStringLiteral("Estabelecimento de Origem"), true);
    edMeioTransporte = edit(corpo, l, 4, 2, "edMeioTransporte", QStringLiteral("Meio Transporte"), true);
    LblSIF = new Label(corpo, QStringLiteral("LblSIF"), QStringLiteral("SIF"));
    l->addWidget(LblSIF, 5, 0);
    EdtSif = new Edit(corpo, QStringLiteral("EdtSif"));
    l->addWidget(EdtSif, 5, 1);
    l->addWidget(new Label(corpo, QStringLiteral("lblObservacoes"), QStringLiteral("Observações")), 6, 0);
    Memo1 = new Memo(corpo, QStringLiteral("Memo1"));
    Memo1->setFont(QFont(QStringLiteral("Courier New")));
    l->addWidget(Memo1, 7, 0, 1, 4);
    l->setColumnStretch(1, 1);
    l->setColumnStretch(3, 1);
    corpo->setGeometry(0, 32, 620, 408);

    Q_Relatorio = consultaCertificado(this, "Q_Relatorio", Q_RelatorioCertificado_SQL);
    // The methods here do not open this query; it holds the summary text that B_VisualizaClick
    // copies into Q_Relatorio for one guide routine.
    Q_RelatorioVintrel = consultaCertificado(this, "Q_RelatorioVintrel", Q_RelatorioVintrel_SQL);
    Q_Verifica_Imprime_Dados = consultaCertificado(this, "Q_Verifica_Imprime_Dados", Q_Verifica_Imprime_Dados_SQL);
    Q_Parametro_Impressao = consultaCertificado(this, "Q_Parametro_Impressao", Q_Parametro_Impressao_SQL);

    RDprint1 = new platform::print::DotMatrixPrinter(this);
    RDprint1->setObjectName(QStringLiteral("RDprint1"));
    RDprint1->Impressora = QStringLiteral("Epson");
    RDprint1->PortaComunicacao = QStringLiteral("LPT1");
    RDprint1->UsaGerenciadorImpr = true;
    RDprint1->MostrarProgresso = true;
    RDprint1->Copias = 1;
    // Starting page only: B_VisualizaClick changes lines, columns, pitch and font to suit the
    // document before it opens the job.
    RDprint1->TamanhoQteLinhas = 44;
    RDprint1->TamanhoQteColunas = 142;
    RDprint1->TamanhoQteLPP = LinhasPorPolegada::Seis;
    RDprint1->FonteTamanhoPadrao = TamanhoFonte::S17cpp;
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeCertificado(const velmo::telas::ImprimeCertificado& nota) { nota_ = nota; }

// Needs the note from ImprimeCertificado, whose company selects both parameter queries.
// Q_Parametro_Impressao is closed again at the end, while Q_Verifica_Imprime_Dados stays open
// because imprimeTotais reads it during the print.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::FormShow(QObject* sender) {
    TF_Print_Form::FormShow(sender);
    for (auto* q : {Q_Verifica_Imprime_Dados, Q_Parametro_Impressao}) {
        q->Close();
        q->ParamByName(QStringLiteral("CODIGO_EMPRESA")).setValue(nota_.codigoEmpresa);
        q->Open();
    }
    const bool temParametros = !Q_Parametro_Impressao->IsEmpty();
    // A company without a parameter row gives empty texts, so series, degrees and copies are
    // blanked instead of keeping the constructor's values.
    auto texto = [&](const char* c) { return temParametros ? Q_Parametro_Impressao->FieldByName(QString::fromLatin1(c)).AsString() : QString(); };
    edSerie->setText(texto("SERIE"));
    edGrau1->setText(texto("GRAUS"));
    edVias->setText(texto("VIAS"));
    const bool informaSif = temParametros && Q_Parametro_Impressao->FieldByName(QStringLiteral("INFORMAR_NUMERO_SIF")).AsInteger() == 1;
    EdtSif->setVisible(informaSif);
    LblSIF->setVisible(informaSif);
    // Cleared even when the field is hidden, since the totals block takes its text without looking
    // at its visibility.
    EdtSif->clear();
    if (informaSif)
        EdtSif->setText(platform::db::Sql(QString::fromUtf8(Q_SifEmpresa_SQL)).Bind("CODIGO_EMPRESA", velmo::RetornaEmpresa()).Text());
    Q_Parametro_Impressao->Close();
}

// The order matters: the summary is read first so that an empty note stops before a job exists,
// and the page is set before Abrir so that the job starts with the right size. The routine runs
// between Abrir and Fechar.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::B_VisualizaClick(QObject* sender) {
    if (rgTipoDocumento->ItemIndex() < 0) {
        MessageDlg(QStringLiteral("Informe o tipo de Documento para imprimir!"), MsgDlgType::mtInformation, mbOK);
        return;
    }
    // This plant's guide reads the summary with the product's SIF code, and so does its certificate.
    if (configuracao("imprime_guia_transito") == QLatin1String("ex_impressao_guia_transito_jastel"))
        Q_Relatorio->SetSql(Q_RelatorioVintrel->SqlText());
    // Closed first because the screen can print more than once; reopening applies the note's key
    // and puts the routine at the first product again.
    Q_Relatorio->Close();
    Q_Relatorio->ParamByName(QStringLiteral("NOTA_SAIDA")).setValue(nota_.sequencialNotaSaida);
    Q_Relatorio->Open();
    if (Q_Relatorio->IsEmpty()) {
        MessageDlg(kSemProdutos, MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    RDprint1->OpcoesPreview.Preview = sender == B_Visualiza;
    if (rgTipoDocumento->ItemIndex() == GuiaTransito) {
        // Set again on each guide, since an earlier print may have left another size. A routine
        // without a row in the page table prints on these 44 lines by 136 columns.
        RDprint1->TamanhoQteLinhas = 44;
        RDprint1->TamanhoQteColunas = 136;
        const QString nome = configuracao("imprime_guia_transito");
        const GeometriaPagina* g = GeometriaGuia(nome);
        // Asked only for routines whose row wants it. The answer stays in layout_comestivel, where
        // the print routine can read it too.
        if (g && g->verificaComestivel) layout_comestivel = VerificaProdutoComestivelNaoComestivel();
        // The alternative page needs all three: a row that checks the flag, a flag of 1 and a
        // second geometry. One such row goes from 44 lines by 136 columns to 63 by 140; a checking
        // row without a second geometry keeps its own page.
        if (g) AplicaGeometria(*RDprint1, g->verificaComestivel && layout_comestivel == 1 && g->comestivel ? *g->comestivel : *g);
        RDprint1->Abrir();
        ExecutaImpressaoGuiaTransito();
    } else {
        // A certificate routine without a row gets 44 lines and keeps the printer's other settings
        // as they stand.
        const GeometriaPagina* g = GeometriaCertificado(configuracao("imprime_certificado_inspecao"));
        if (g)
            AplicaGeometria(*RDprint1, *g);
        else
            RDprint1->TamanhoQteLinhas = 44;
        RDprint1->Abrir();
        ExecutaImpressaoCertificado();
    }
    RDprint1->Fechar();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoCertificado() {
    velmo::ImprimeOuAvisa(QStringLiteral("Não foi possível executar a impressão do(s) certificado(s) sanitário!"), [this] {
        // The routine is given the address of a plain form pointer, so the global wrapper is first
        // copied into a local one. The local lives until the routine returns.
        TF_Rel_Nota_Avulsa_Certificado_Inspecao* tela = F_Rel_Nota_Avulsa_Certificado_Inspecao;
        velmo::ExecutaImpressao(velmo::TipoDocumento::CertificadoSanitario, configuracao("imprime_certificado_inspecao"), &tela);
    });
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ExecutaImpressaoGuiaTransito() {
    velmo::ImprimeOuAvisa(QStringLiteral("Não foi possível executar a impressão da(s) guia(s) de transito!"), [this] {
        TF_Rel_Nota_Avulsa_Certificado_Inspecao* tela = F_Rel_Nota_Avulsa_Certificado_Inspecao;
        velmo::ExecutaImpressao(velmo::TipoDocumento::GuiaTransito, configuracao("imprime_guia_transito"), &tela);
    });
}

// Relies on the print routine having stored the first consignee and destination in the _Ini
// fields. The first call decides ImprimeDiversos; later calls refresh the _Fim fields and leave
// the decision alone. Both values must differ: two destinations for one consignee do not count as
// mixed.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaDiversos() {
    Consignatario_Fim = Q_Relatorio->FieldByName(QStringLiteral("CONSIGNATARIO")).AsString();
    Destino_Fim = Q_Relatorio->FieldByName(QStringLiteral("DESTINO")).AsString();
    if (ChecouDiversos) return;
    ImprimeDiversos = Consignatario_Ini != Consignatario_Fim && Destino_Ini != Destino_Fim;
    ChecouDiversos = true;
}

QString TF_Rel_Nota_Avulsa_Certificado_Inspecao::RemoveChar(const QString& Line) const {
    // Only blanks and control characters count as the text's margins.
    int ini = 0, fim = Line.size();
    while (ini < fim && Line[ini].unicode() <= 32) ++ini;
    while (fim > ini && Line[fim - 1].unicode() <= 32) --fim;
    QString r = Line;
    for (int i = 0; i < std::min<int>(fim - ini, Line.size()); ++i)
        if (r[i] == QChar(13) || r[i] == QChar(10)) r[i] = QChar(' ');
    return r;
}

// Searches by the note's number, unlike the summary, which uses its key. The first row's flag
// answers for the whole result, and no rows at all ends the print with a message before the job is
// opened.
int TF_Rel_Nota_Avulsa_Certificado_Inspecao::VerificaProdutoComestivelNaoComestivel() {
    platform::db::Sql q(QString::fromUtf8(Q_ProdutoComestivel_SQL));
    auto& r = q.Bind("NOTA_SAIDA", nota_.notaSaida).Open();
    if (r.IsEmpty()) {
        MessageDlg(kSemProdutos, MsgDlgType::mtError, mbOK);
        rtl::Abort();
    }
    return r.FieldByName(QStringLiteral("COMESTIVEL")).AsInteger();
}

void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitario() { imprimeTotais("CertificadoSanitario"); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisCertificadoSanitarioErmivo() { imprimeTotais("CertificadoSanitarioErmivo"); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoVintrel() { imprimeTotais("GuiaTransitoVintrel"); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoErmivo() { imprimeTotais("GuiaTransitoErmivo"); }
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeTotaisGuiaTransitoNestravo() { imprimeTotais("GuiaTransitoNestravo"); }

// Q_Relatorio must still be open, as several values come from its current record. The weight and
// quantity are whatever the routine has added up so far, so it has to update them before it calls
// a totals method.
void TF_Rel_Nota_Avulsa_Certificado_Inspecao::imprimeTotais(const char* nome) {
    const BlocoTotais& bloco = BlocoTotaisDe(QString::fromLatin1(nome));
    const bool metodoC = configuracao("calculo_faturamento") == QLatin1String("METODO_C");
    // The open and empty tests come first because the field can only be read from an open query
    // with a row; otherwise the company data is left off.
    const bool imprimeDados = Q_Verifica_Imprime_Dados->Active() && !Q_Verifica_Imprime_Dados->IsEmpty() &&
                              Q_Verifica_Imprime_Dados->FieldByName(QStringLiteral("IMPRIME_DADOS_CERTIFICADO")).AsInteger() == 1;
    QString cidade = nota_.cidadeEmpresa, empresa = nota_.nomeEmpresa;
    // From the panel, the opener's city and company name are used as given; otherwise both are
    // read by company code.
    if (!nota_.doPainel) {
        platform::db::Sql e(QString::fromUtf8(Q_EmpresaCertificado_SQL));
        auto& r = e.Bind("CODIGO_EMPRESA", nota_.codigoEmpresa).Open();
        cidade = r.FieldByName(QStringLiteral("CIDADE")).AsString();
        empresa = r.FieldByName(QStringLiteral("NOME_EMPRESA")).AsString();
    }
    DadosTotais d;
    d.notas = Q_Relatorio->FieldByName(QStringLiteral("NOTAS")).AsString();
    d.serie = edSerie->text();
    d.totalPeso = Total_Peso;
    d.totalQuantidade = Total_Quantidade;
    d.temperatura = edGrau1->text() + QLatin1Char(' ') + edGrau2->text();
    d.pontoEmbarque = Q_Relatorio->FieldByName(QStringLiteral("PONTO_EMBARQUE")).AsString();
    d.remetente = Q_Relatorio->FieldByName(QStringLiteral("REMETENTE")).AsString();
    d.embarcador = Q_Relatorio->FieldByName(QStringLiteral("EMBARCADOR")).AsString();
    d.estabelecimentoOrigem = Q_Relatorio->FieldByName(QStringLiteral("ESTABELECIMENTO_ORIGEM")).AsString();
    d.estabelecimentoDigitado = edtEstabelecimentoOrigem->text();
    d.sif = EdtSif->text();
    d.cidadeEmpresa = cidade;
    d.nomeEmpresa = empresa;
    // When the products are not mixed, the consignee is the one the routine stored first, while
    // the destination is read from the current record.
    d.consignatario = ImprimeDiversos ? QStringLiteral("DIVERSOS") : Consignatario_Ini;
    d.destino = ImprimeDiversos ? QStringLiteral("DIVERSOS") : Q_Relatorio->FieldByName(QStringLiteral("DESTINO")).AsString();
    d.diversos = ImprimeDiversos;
    d.transporte = edMeioTransporte->text();
    // The field is edited in hours and minutes but printed with seconds: 14:30 becomes 14:30:00.
    d.horaLacre = AdrockDateTimeEdit3->time().toString(QStringLiteral("hh:mm:ss"));
    d.numeroLacre = edNumeroLacre->text();
    d.vias = int(edVias->Value());
    d.cidade = Q_Relatorio->FieldByName(QStringLiteral("CIDADE")).AsString();
    d.hoje = QDate::currentDate();
    // The guide's summary of one plant has no issue date.
    if (auto* emissao = Q_Relatorio->FindField(QStringLiteral("DATA_EMISSAO"))) d.emissao = emissao->AsDateTime().date();
    ImprimeBlocoTotais(*RDprint1, bloco, metodoC, imprimeDados, d);
}

// Ties the screen's key to a factory and to the method that receives the note, so that an opener
// needs the key and the argument type but not this class. It has to run before the screen is asked
// for by key.
void RegistraCertificadoInspecao() {
    ScreenDef def{QString::fromLatin1(velmo::telas::kCertificadoInspecao),
                  [](Form* dono) { return static_cast<Form*>(Form::Create<TF_Rel_Nota_Avulsa_Certificado_Inspecao>(dono)); },
                  ModalRule::Modal, {}};
    def.Takes<velmo::telas::ImprimeCertificado, TF_Rel_Nota_Avulsa_Certificado_Inspecao>(
        &TF_Rel_Nota_Avulsa_Certificado_Inspecao::ImprimeCertificado);
    ScreenRegistry::Register(std::move(def));
}

}  // namespace invoicing
