#include "platform/fiscal/spdNFe.h"

#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/Leiaute.h"
#include "platform/fiscal/Tx2.h"

namespace platform::fiscal {

namespace {

constexpr char kVersaoLeiaute[] = "nfe-4.00";

QString EsquemaDe(const QByteArray& xml) {
    // The root tells whether the text is one note or a batch.
    const qsizetype fim = xml.indexOf("?>");
    const qsizetype raiz = xml.indexOf('<', fim < 0 ? 0 : fim + 2);
    return xml.mid(raiz, 8) == "<enviNFe" ? QStringLiteral("nfe-4.00/enviNFe_v4.00.xsd") : QStringLiteral("nfe-4.00/nfe_v4.00.xsd");
}

}  // namespace

TspdNFe::TspdNFe() : TspdComponente(QStringLiteral("nfe")) { DefineImpressao(&DanfeSettings, QStringLiteral("DANFE")); }
TspdNFe::TspdNFe(const QString& documento) : TspdComponente(documento) {}
TspdNFe::~TspdNFe() = default;

QString TspdNFe::ConverterLoteParaXml(const QString& lote, TTipoLayout tipo, const QString& versaoEsquema, bool exportar) {
    // The export flag asks for nothing more here: the conversion writes no file either way.
    Q_UNUSED(exportar);
    return Responde([&] {
        if (tipo != lkTXTDataSet) throw ErroTx2(QStringLiteral("Tipo de layout TX2 não suportado: %1.").arg(int(tipo)));
        if (!versaoEsquema.startsWith(QLatin1String("pl_009"), Qt::CaseInsensitive))
            throw ErroTx2(QStringLiteral("Versão de schema não suportada: %1 (o kit converte o leiaute 4.00, pl_009).").arg(versaoEsquema));
        const tx2::Lote l = tx2::Ler(lote);
        nfe::Resultado r = nfe::Converter(l, Leiaute::Carrega(QString::fromLatin1(kVersaoLeiaute)));
        const QByteArray xml = r.xml.toUtf8();
        ValidaEsquema(ComAssinaturaVazia(xml), QStringLiteral("nfe-4.00/enviNFe_v4.00.xsd"));
        notas_.clear();
        for (nfe::Nota& n : r.notas) notas_.insert(n.chave, n);
        return r.xml;
    });
}

QString TspdNFe::AssinarNota(const QString& xml) {
    return Responde([&] {
        const QByteArray assinado = AssinaNFe(xml.toUtf8(), CertificadoAberto());
        ValidaEsquema(assinado, EsquemaDe(assinado));
        return QString::fromUtf8(assinado);
    });
}

QString TspdNFe::GetDiretorioXmlDestinatario() const { return PastaKit(QStringLiteral("XmlDestinatario")); }

QString TspdNFe::GetDiretorioTemplates() const { return PastaKit(QStringLiteral("Templates")); }

const nfe::Nota* TspdNFe::NotaConvertida(const QString& chave) const {
    auto it = notas_.constFind(chave);
    return it == notas_.constEnd() ? nullptr : &*it;
}

}  // namespace platform::fiscal
