/*
 * Reads what the tax authority answered about a supplier's document. One tree walk finds the last
 * element of a given name; the text and attribute readers are built on it and parse the whole
 * document again on each call. The state is first taken from the general parser's situation and
 * reason, then replaced by the event's own answer when the document carries an event.
 */
#include "purchase/DocumentoFornecedorSefaz.h"

#include <pugixml.hpp>

#include <cstring>

#include "edoc/U_ControleTipoDocumento.h"
#include "platform/rtl/Errors.h"

namespace purchase {

namespace {
// The last element named `local`, whatever its prefix; null without one.
template <class F>
void ultimo(const QString& documento, const char* local, F&& usa) {
    const QByteArray texto = documento.toUtf8();
    pugi::xml_document d;
    // Text that does not parse leaves usa uncalled, so the readers return their empty string.
    if (!d.load_buffer(texto.constData(), size_t(texto.size()))) return;
    struct Busca : pugi::xml_tree_walker {
        const char* local;
        pugi::xml_node achado;
        bool for_each(pugi::xml_node& n) override {
            const char* nome = n.name();
            const char* semPrefixo = std::strchr(nome, ':');
            // Each match replaces the one before and the walk goes on to the end, so the last in
            // document order wins; "ns:cStat" is compared as "cStat".
            if (n.type() == pugi::node_element && std::strcmp(semPrefixo ? semPrefixo + 1 : nome, local) == 0) achado = n;
            return true;
        }
    } busca;
    busca.local = local;
    d.traverse(busca);
    if (busca.achado) usa(busca.achado);
}
}  // namespace

void ErroDoKit(const QString& resposta, const QString& delimitador) {
    if (!resposta.startsWith(QLatin1String("EXCEPTION") + delimitador)) return;
    // 9 is the length of "EXCEPTION". With "|" as delimiter, "EXCEPTION|EErro|Falha" leaves
    // "EErro|Falha" and raises "Falha"; without a second delimiter the whole rest is the message.
    const QString resto = resposta.mid(9 + delimitador.size());
    const qsizetype p = resto.indexOf(delimitador);
    throw rtl::Exception(p < 0 ? resto : resto.mid(p + delimitador.size()));
}

QString UltimoElemento(const QString& documento, const char* local) {
    QString valor;
    ultimo(documento, local, [&](const pugi::xml_node& n) { valor = QString::fromUtf8(n.child_value()).trimmed(); });
    return valor;
}

QString AtributoUltimoElemento(const QString& documento, const char* local, const char* atributo) {
    QString valor;
    ultimo(documento, local, [&](const pugi::xml_node& n) { valor = QString::fromUtf8(n.attribute(atributo).value()); });
    return valor;
}

SituacaoFornecedor SituacaoDocumentoFornecedor(const QString& documento) {
    SituacaoFornecedor s;
    const auto r = edoc::ParseSefazReturnSituacaoNFe(documento);
    s.codigo = r.situacao.trimmed();
    s.motivo = r.descricaoSituacao.trimmed();
    // An event is settled here and returns early, because 135 in the list below means cancelled,
    // while on an event it only means registered: type 110110 with 135 is Autorizada, 110111 with
    // 135 is Cancelada.
    if (const QString tipo = UltimoElemento(documento, "tpEvento"); !tipo.isEmpty()) {
        s.codigo = UltimoElemento(documento, "cStat");
        s.motivo = UltimoElemento(documento, "xMotivo");
        const bool registrado = s.codigo == QLatin1String("135") || s.codigo == QLatin1String("136");
        const bool cancelamento = tipo == QLatin1String("110111") || tipo == QLatin1String("110112");
        s.estado = !registrado ? SituacaoFornecedor::Desconhecida : cancelamento ? SituacaoFornecedor::Cancelada : SituacaoFornecedor::Autorizada;
        return s;
    }
    static const QStringList autorizada{QStringLiteral("100"), QStringLiteral("150"), QStringLiteral("1")};
    static const QStringList cancelada{QStringLiteral("101"), QStringLiteral("135"), QStringLiteral("151"), QStringLiteral("155"),
                                       QStringLiteral("653"), QStringLiteral("3")};
    static const QStringList denegada{QStringLiteral("110"), QStringLiteral("301"), QStringLiteral("302"), QStringLiteral("303"),
                                      QStringLiteral("2")};
    if (autorizada.contains(s.codigo)) s.estado = SituacaoFornecedor::Autorizada;
    else if (cancelada.contains(s.codigo)) s.estado = SituacaoFornecedor::Cancelada;
    else if (denegada.contains(s.codigo)) s.estado = SituacaoFornecedor::Denegada;
    return s;
}

}  // namespace purchase
