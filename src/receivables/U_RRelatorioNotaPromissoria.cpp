#include "receivables/U_RRelatorioNotaPromissoria.h"

#include <QFont>
#include <QFontMetricsF>
#include <QTextLayout>

#include "frame/U_Preview.h"
#include "frame/U_VELMO.h"
#include "platform/rtl/ScopeExit.h"
#include "receivables/U_RRelatorioNotaPromissoria_SQL.h"

namespace receivables {

using platform::db::Query;
using platform::print::BandaRelatorio;
using platform::print::ElementoRelatorio;
using platform::print::TipoBanda;

platform::ui::GlobalForm<TF_RRelatorioNotaPromissoria> F_RRelatorioNotaPromissoria;

namespace {

QFont fonteDe(const ElementoRelatorio& e) {
    QFont f(e.fonte.isEmpty() ? QStringLiteral("Arial") : e.fonte);
    f.setPointSizeF(e.tamanhoFonte);
    f.setBold(e.negrito);
    f.setItalic(e.italico);
    return f;
}

ElementoRelatorio& poe(BandaRelatorio& b, ElementoRelatorio::Tipo tipo, double x, double y, double w, const QString& texto = {},
                       const QString& campo = {}, const QString& nome = {}) {
    auto e = ElementoRelatorio::Em(tipo, x, y, w, texto, nome);
    e.campo = campo;
    e.fonte = QStringLiteral("Arial");
    return b.adiciona(std::move(e));
}

ElementoRelatorio& campo(BandaRelatorio& b, double x, double y, double w, const char* nome, Qt::Alignment a = Qt::AlignLeft) {
    auto& e = poe(b, ElementoRelatorio::Campo, x, y, w, {}, QString::fromLatin1(nome));
    e.alinhamento = a;
    return e;
}

ElementoRelatorio& rotulo(BandaRelatorio& b, double x, double y, double w, const char* texto) {
    return poe(b, ElementoRelatorio::Rotulo, x, y, w, QString::fromUtf8(texto));
}

QString repete(const QString& s, int n) {
    QString r;
    r.reserve(s.size() * n);
    for (int i = 0; i < n; ++i) r += s;
    return r;
}

// The start of the text that fits the width in the font.
QString cabe(const QString& texto, const QFontMetricsF& m, double largura) {
    int cabem = 0, nao = int(texto.size()) + 1;
    while (nao - cabem > 1) {
        const int meio = (cabem + nao) / 2;
        (m.horizontalAdvance(texto.left(meio)) <= largura ? cabem : nao) = meio;
    }
    return texto.left(cabem);
}

}  // namespace

TF_RRelatorioNotaPromissoria::TF_RRelatorioNotaPromissoria(QObject* owner) : TF_Relatorio_Default(owner) {
    setObjectName(QStringLiteral("F_RRelatorioNotaPromissoria"));
    Titulo = QStringLiteral("Nota Promissória");
    QRLabel1->texto = QStringLiteral("Nota Promissória");
    F_RRelatorioNotaPromissoria = this;
    Q_Relatorio = new Query(this, QStringLiteral("Data_Base"));
    Q_Relatorio->setObjectName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio->SetSql(QString::fromUtf8(Q_Relatorio_Nota_Promissoria_SQL));
    Q_Titulos = new Query(this, QStringLiteral("Data_Base"));
    Q_Titulos->setObjectName(QStringLiteral("Q_Titulos"));
    Q_Titulos->SetSql(QString::fromUtf8(Q_Titulos_Nota_Promissoria_SQL));
    DataSet = Q_Relatorio;
    Extenso2.Moeda = rtl::MoedaExtenso{QString(), QString(), QString(), QString()};

    auto& d = *(DetailBand1 = &adicionaBanda(TipoBanda::Detalhe, QStringLiteral("DetailBand1"), 262));
    const double w = LarguraBanda();
    poe(d, ElementoRelatorio::Retangulo, 0, 2, w).height = 208;
    // 1.
    rotulo(d, w - 330, 8, 70, "Vencimento");
    campo(d, w - 258, 8, 24, "DIA_VENCIMENTO");
    rotulo(d, w - 232, 8, 20, "de");
    campo(d, w - 210, 8, 110, "MES_VENCIMENTO");
    rotulo(d, w - 98, 8, 20, "de");
    campo(d, w - 76, 8, 60, "ANO_VENCIMENTO");
    // 2.
    rotulo(d, 10, 30, 24, "Nº").negrito = true;
    campo(d, 36, 30, 200, "NUMERO_TITULO").negrito = true;
    auto& valor = campo(d, w - 200, 30, 190, "VALOR", Qt::AlignRight);
    valor.formato = QStringLiteral("R$,0.00");
    valor.negrito = true;
    // 3.
    rotulo(d, 10, 54, 40, "Ao (s)");
    QRLabel_Data1 = &poe(d, ElementoRelatorio::Rotulo, 52, 54, w - 62, {}, {}, QStringLiteral("QRLabel_Data1"));
    QRLabel_Data2 = &poe(d, ElementoRelatorio::Rotulo, 10, 74, w - 20, {}, {}, QStringLiteral("QRLabel_Data2"));
    // 4.
    poe(d, ElementoRelatorio::Rotulo, 10, 96, w - 20, QStringLiteral("pagarei por esta única via de NOTA PROMISSÓRIA")).alinhamento =
        Qt::AlignRight;
    // 5.
    rotulo(d, 10, 116, 24, "ao");
    campo(d, 36, 116, 360, "RAZAO_SOCIAL_EMPRESA").negrito = true;
    rotulo(d, 410, 116, 64, "CPF/CNPJ");
    campo(d, 476, 116, w - 486, "CGC_EMPRESA");
    // 6.
    rotulo(d, 10, 136, 180, "ou à sua ordem, a quantia de");
    QRLabel_Valor1 = &poe(d, ElementoRelatorio::Rotulo, 192, 136, w - 202, {}, {}, QStringLiteral("QRLabel_Valor1"));
    QRLabel_Valor2 = &poe(d, ElementoRelatorio::Rotulo, 10, 156, w - 20, {}, {}, QStringLiteral("QRLabel_Valor2"));
    // 7.
    rotulo(d, 10, 176, 250, "em moeda corrente deste país, pagável em ");
    campo(d, 262, 176, 300, "CIDADE_UF");
    // 8.
    rotulo(d, 10, 214, 64, "Emitente:");
    campo(d, 76, 214, 360, "RAZAO_SOCIAL_CLIENTE");
    rotulo(d, 10, 230, 64, "CPF/CNPJ:");
    campo(d, 76, 230, 150, "CGC_CLIENTE");
    campo(d, 232, 230, 200, "RG_CLIENTE");
    rotulo(d, 10, 246, 64, "Endereço:");
    campo(d, 76, 246, 380, "ENDERECO_CLIENTE");
    campo(d, w - 260, 214, 250, "DATA_EMISSAO", Qt::AlignHCenter);
    poe(d, ElementoRelatorio::Linha, w - 250, 246, 230);
    d.BeforePrint = [this](BandaRelatorio& b) { DetailBand1BeforePrint(b); };

    // Below each note: the titles it stands for.
    auto& sub = d.adicionaSubRelatorio(QStringLiteral("SubDetail1"));
    sub.DataSet = Q_Titulos;
    auto& cab = sub.adicionaBanda(TipoBanda::CabecalhoColunas, QStringLiteral("GroupHeaderBand1"), 18);
    auto negrito = [](ElementoRelatorio& e) { e.negrito = true; };
    negrito(rotulo(cab, 300, 2, 120, "Número Título"));
    negrito(rotulo(cab, 430, 2, 130, "Valor Título"));
    cab.elementos.back()->alinhamento = Qt::AlignRight;
    negrito(rotulo(cab, 570, 2, w - 580, "Valor Liquidado"));
    cab.elementos.back()->alinhamento = Qt::AlignRight;
    cab.BeforePrint = [this](BandaRelatorio&) { primeiraLinha_ = true; };
    auto& linha = sub.adicionaBanda(TipoBanda::Detalhe, QStringLiteral("SubDetailBand1"), 16);
    auto& referente = rotulo(linha, 0, 0, 290, "Nota Promissória referente ao(s) Título(s) :");
    referente.OnPrint = [this](ElementoRelatorio& e) { e.visivel = primeiraLinha_; };
    campo(linha, 300, 0, 120, "NUMERO_TITULO");
    campo(linha, 430, 0, 130, "VALOR", Qt::AlignRight).formato = QStringLiteral(",0.00");
    campo(linha, 570, 0, w - 580, "VALOR_LIQUIDO", Qt::AlignRight).formato = QStringLiteral(",0.00");
    linha.AfterPrint = [this](BandaRelatorio&) { primeiraLinha_ = false; };
    auto& fim = sub.adicionaBanda(TipoBanda::Sumario, QStringLiteral("GroupFooterBand1"), 14);
    poe(fim, ElementoRelatorio::Linha, 0, 6, w);
}

void TF_RRelatorioNotaPromissoria::DivideEmDuasLinhas(const QString& palavras, ElementoRelatorio& linha1, ElementoRelatorio& linha2) {
    const QFont fonte = fonteDe(linha1);
    const QFontMetricsF medida(fonte);
    const QString texto = palavras + repete(QStringLiteral(" *"), 300);
    // Wrapped at the first line's width, as the first line prints it.
    QTextLayout layout(texto, fonte);
    QTextOption opcao;
    opcao.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(opcao);
    QStringList linhas;
    layout.beginLayout();
    for (QTextLine l = layout.createLine(); l.isValid() && linhas.size() < 2; l = layout.createLine()) {
        l.setLineWidth(linha1.width);
        linhas << texto.mid(l.textStart(), l.textLength()).trimmed();
    }
    layout.endLayout();
    while (linhas.size() < 2) linhas << QString();
    const QString enchimento = repete(QStringLiteral(" *"), 80);
    linha1.texto = cabe(linhas[0] + enchimento, medida, linha1.width);
    linha2.texto = cabe(linhas[1] + enchimento, QFontMetricsF(fonteDe(linha2)), linha2.width);
}

void TF_RRelatorioNotaPromissoria::DetailBand1BeforePrint(BandaRelatorio&) {
    // 1.
    Q_Titulos->Close();
    Q_Titulos->ParamByName(QStringLiteral("sequencial_titulo_receber"))
        .setValue(Q_Relatorio->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
    Q_Titulos->Open();
    primeiraLinha_ = true;
    // 2.
    QRLabel_Data1->texto.clear();
    QRLabel_Data2->texto.clear();
    // 3-4.
    auto porExtenso = [this](const char* campo) {
        // A title without a due date prints its note with the date in words left empty.
        const QString numero = Q_Relatorio->FieldByName(QString::fromLatin1(campo)).AsString().trimmed();
        if (numero.isEmpty()) return QString();
        Extenso2.Value = rtl::Decimal::fromString(numero);
        return Extenso2.Text().trimmed();
    };
    const QString data = porExtenso("DIA_VENCIMENTO") + QStringLiteral(" dia(s) do mês de ") +
                         Q_Relatorio->FieldByName(QStringLiteral("MES_VENCIMENTO")).AsString().trimmed() + QStringLiteral(" do ano de ") +
                         porExtenso("ANO_VENCIMENTO");
    DivideEmDuasLinhas(data, *QRLabel_Data1, *QRLabel_Data2);
    // 5.
    Extenso1.Value = Q_Relatorio->FieldByName(QStringLiteral("VALOR")).AsDecimal();
    DivideEmDuasLinhas(Extenso1.Text(), *QRLabel_Valor1, *QRLabel_Valor2);
}

void ImprimeNotasPromissorias(const QList<long long>& chaves) {
    velmo::LimpaClausulaIn(0);
    if (!chaves.isEmpty()) velmo::InsereClausulaInNumeros(0, chaves);
    auto* relatorio = new TF_RRelatorioNotaPromissoria(nullptr);
    rtl::ScopeExit libera([relatorio] { delete relatorio; });
    relatorio->Q_Relatorio->Close();
    relatorio->Q_Relatorio->Open();
    velmo::VisualizaRelatorio(*relatorio);
}

}  // namespace receivables
