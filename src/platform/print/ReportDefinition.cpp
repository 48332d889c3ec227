// The band layout as text (JSON), for layouts kept in the database and edited as data.
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "platform/print/DotMatrixPrinter.h"
#include "platform/print/Report.h"

namespace platform::print {

namespace {

const char* const kTiposBanda[] = {"Titulo", "CabecalhoPagina", "CabecalhoColunas", "CabecalhoGrupo",
                                   "Detalhe", "RodapeGrupo", "Sumario", "RodapePagina"};
const char* const kTiposElemento[] = {"Rotulo", "Campo", "DataHora", "NumeroPagina", "Linha", "Imagem",
                                      "Memo", "Soma", "Contagem", "PaginaDeTotal", "Retangulo", "CodigoBarras"};

template <size_t N>
int indice(const char* const (&nomes)[N], const QString& nome) {
    for (size_t i = 0; i < N; ++i)
        if (nome == QLatin1String(nomes[i])) return int(i);
    throw ErroImpressao(QStringLiteral("Definição de relatório inválida: \"%1\" não é um tipo conhecido.").arg(nome));
}

QJsonObject elemento(const ElementoRelatorio& e) {
    QJsonObject o{{"tipo", kTiposElemento[e.tipo]}, {"nome", e.nome},     {"left", e.left},
                  {"top", e.top},                   {"width", e.width},   {"height", e.height},
                  {"texto", e.texto},               {"campo", e.campo},   {"formato", e.formato},
                  {"reinicia", e.reinicia},         {"alinhamento", int(e.alinhamento)},
                  {"fonte", e.fonte},               {"tamanhoFonte", e.tamanhoFonte},
                  {"negrito", e.negrito},           {"italico", e.italico},
                  {"cor", e.cor.name(QColor::HexArgb)}, {"visivel", e.visivel},
                  {"simbologia", e.simbologia == Simbologia::QrCode ? "QrCode" : e.simbologia == Simbologia::Code128 ? "Code128" : "Intercalado2de5"}};
    if (e.corFundo.isValid()) o.insert("corFundo", e.corFundo.name(QColor::HexArgb));
    return o;
}

QJsonArray bandas(const std::vector<std::unique_ptr<BandaRelatorio>>& bs);

QJsonObject banda(const BandaRelatorio& b) {
    QJsonArray els, subs;
    for (const auto& e : b.elementos) els.append(elemento(*e));
    for (const auto& s : b.subRelatorios) subs.append(QJsonObject{{"nome", s->nome}, {"bandas", bandas(s->Bandas())}});
    return {{"tipo", kTiposBanda[int(b.tipo)]}, {"nome", b.nome}, {"altura", b.altura},
            {"campoGrupo", b.campoGrupo}, {"novaPaginaAntes", b.novaPaginaAntes}, {"manterJunto", b.manterJunto},
            {"visivel", b.visivel}, {"elementos", els}, {"subRelatorios", subs}};
}

QJsonArray bandas(const std::vector<std::unique_ptr<BandaRelatorio>>& bs) {
    QJsonArray a;
    for (const auto& b : bs) a.append(banda(*b));
    return a;
}

ElementoRelatorio leElemento(const QJsonObject& o) {
    ElementoRelatorio e;
    e.tipo = ElementoRelatorio::Tipo(indice(kTiposElemento, o.value("tipo").toString()));
    e.nome = o.value("nome").toString();
    e.left = o.value("left").toDouble();
    e.top = o.value("top").toDouble();
    e.width = o.value("width").toDouble(e.width);
    e.height = o.value("height").toDouble(e.height);
    e.texto = o.value("texto").toString();
    e.campo = o.value("campo").toString();
    e.formato = o.value("formato").toString();
    e.reinicia = o.value("reinicia").toString();
    e.alinhamento = Qt::Alignment(o.value("alinhamento").toInt(int(Qt::AlignLeft)));
    e.fonte = o.value("fonte").toString();
    e.tamanhoFonte = o.value("tamanhoFonte").toDouble(e.tamanhoFonte);
    e.negrito = o.value("negrito").toBool();
    e.italico = o.value("italico").toBool();
    if (o.contains("cor")) e.cor = QColor(o.value("cor").toString());
    if (o.contains("corFundo")) e.corFundo = QColor(o.value("corFundo").toString());
    e.visivel = o.value("visivel").toBool(true);
    const QString simbologia = o.value("simbologia").toString();
    e.simbologia = simbologia == QLatin1String("QrCode")    ? Simbologia::QrCode
                   : simbologia == QLatin1String("Code128") ? Simbologia::Code128
                                                             : Simbologia::Intercalado2de5;
    return e;
}

template <class Dono>
void leBandas(Dono& dono, const QJsonArray& a) {
    for (const QJsonValue& v : a) {
        const QJsonObject o = v.toObject();
        BandaRelatorio& b = dono.adicionaBanda(TipoBanda(indice(kTiposBanda, o.value("tipo").toString())),
                                               o.value("nome").toString(), o.value("altura").toDouble(20));
        b.campoGrupo = o.value("campoGrupo").toString();
        b.novaPaginaAntes = o.value("novaPaginaAntes").toBool();
        b.manterJunto = o.value("manterJunto").toBool();
        b.visivel = o.value("visivel").toBool(true);
        for (const QJsonValue& e : o.value("elementos").toArray()) b.adiciona(leElemento(e.toObject()));
        for (const QJsonValue& s : o.value("subRelatorios").toArray())
            leBandas(b.adicionaSubRelatorio(s.toObject().value("nome").toString()), s.toObject().value("bandas").toArray());
    }
}

}  // namespace

QString Relatorio::Definicao() const {
    const QSizeF papel = TamanhoPapel.size(QPageSize::Millimeter);
    QJsonObject o{{"larguraPapelMm", papel.width()},
                  {"alturaPapelMm", papel.height()},
                  {"paisagem", Orientacao == QPageLayout::Landscape},
                  {"margemMm", MargemMm},
                  {"bandas", bandas(bandas_)}};
    return QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
}

void Relatorio::CarregarDefinicao(const QString& texto) {
    QJsonParseError erro{};
    const QJsonDocument d = QJsonDocument::fromJson(texto.toUtf8(), &erro);
    if (erro.error != QJsonParseError::NoError || !d.isObject() || !d.object().value("bandas").isArray())
        throw ErroImpressao(QStringLiteral("Definição de relatório inválida."));
    const QJsonObject o = d.object();
    Relatorio novo;
    leBandas(novo, o.value("bandas").toArray());
    bandas_ = std::move(novo.bandas_);
    if (o.contains("larguraPapelMm"))
        TamanhoPapel = QPageSize(QSizeF(o.value("larguraPapelMm").toDouble(), o.value("alturaPapelMm").toDouble()),
                                 QPageSize::Millimeter, {}, QPageSize::ExactMatch);
    Orientacao = o.value("paisagem").toBool() ? QPageLayout::Landscape : QPageLayout::Portrait;
    MargemMm = o.value("margemMm").toDouble(MargemMm);
    gerado_ = false;
}

}  // namespace platform::print
