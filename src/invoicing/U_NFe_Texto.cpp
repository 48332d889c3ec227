#include "invoicing/U_NFe_Texto.h"

#include <QStringList>

#include "frame/Rotinas.h"
#include "platform/rtl/Charset.h"
#include "platform/rtl/EntradaExterna.h"
#include "platform/rtl/Errors.h"

namespace invoicing::nfe {

namespace {

constexpr int kMaxTextoAdicional = 4344;
const QChar kFim = QChar(13);

using Lista = std::initializer_list<const char*>;

// ICMS fields after orig, by the item's two-digit situation.
const QHash<QString, QStringList>& GruposIcms() {
    static const QHash<QString, QStringList> g = [] {
        const QStringList c00{"CST", "modBC", "vBC", "pICMS", "vICMS"};
        const QStringList st{"modBCST", "pMVast", "pRedBCST", "vBCST", "pICMSST", "vICMSST"};
        const QStringList c20{"CST", "modBC", "pRedBC", "vBC", "pICMS", "vICMS"};
        QHash<QString, QStringList> h;
        h["00"] = c00;
        h["10"] = c00 + st;
        h["20"] = c20;
        h["51"] = c20;
        h["30"] = QStringList{"CST"} + st;
        h["40"] = h["41"] = h["50"] = QStringList{"CST"};
        h["60"] = QStringList{"CST", "vBCST", "vICMSST"};
        h["70"] = h["90"] = c20 + st;
        return h;
    }();
    return g;
}

// The PIS and COFINS fields by situation; none for a situation outside the groups.
struct GrupoContribuicao {
    QStringList campos;
    QStringList linha07;  // situation 99: the fields of the line after the group
};

std::optional<GrupoContribuicao> GrupoPis(const QString& cst) {
    if (cst == "01" || cst == "02") return GrupoContribuicao{{"CST_PIS", "vBC_PIS", "pPIS", "vPIS"}, {}};
    if (cst == "03") return GrupoContribuicao{{"CST_PIS", "qBCProd", "vAliqProd", "vPIS"}, {}};
    if (cst == "04" || cst == "06" || cst == "07" || cst == "08" || cst == "09")
        return GrupoContribuicao{{"CST_PIS"}, {}};
    if (cst == "99") return GrupoContribuicao{{"CST_PIS", "vPIS"}, {"vBC_PIS", "pPIS"}};
    return std::nullopt;
}

std::optional<GrupoContribuicao> GrupoCofins(const QString& cst) {
    if (cst == "01" || cst == "02")
        return GrupoContribuicao{{"CST_CONFINS", "vBC_COFINS", "pCOFINS", "vCOFINS"}, {}};
    if (cst == "03")
        return GrupoContribuicao{{"CST_CONFINS", "qBCProd_COFINS", "vAliqProd_COFINS", "vCOFINS"}, {}};
    if (cst == "04" || cst == "06" || cst == "07" || cst == "08" || cst == "09")
        return GrupoContribuicao{{"CST_CONFINS"}, {}};
    if (cst == "99") return GrupoContribuicao{{"CST_CONFINS", "vCOFINS"}, {"vBC_COFINS", "pCOFINS"}};
    return std::nullopt;
}

// One record: identifier, "|", each value followed by "|", the line end. A value holding the
// separator, a line break, a NUL or another control character would split or cut the record the
// emitter reads: refused, naming the note, the record and the field.
class Escritor {
public:
    explicit Escritor(const QString& nota) : nota_(nota) {}
    void registro(const QString& id, const QStringList& valores = {}, const QStringList& nomes = {}) {
        texto_ += id;
        texto_ += '|';
        for (qsizetype i = 0; i < valores.size(); ++i) {
            confere(id, valores[i], i < nomes.size() ? nomes[i] : QString::number(i + 1));
            texto_ += valores[i];
            texto_ += '|';
        }
        texto_ += kFim;
    }
    void registro(const QString& id, const Campos& linha, const QStringList& nomes) {
        QStringList valores;
        valores.reserve(nomes.size());
        for (const QString& n : nomes) valores << linha[n];
        registro(id, valores, nomes);
    }
    void registro(const QString& id, const Campos& linha, Lista nomes) {
        QStringList l;
        for (const char* n : nomes) l << QString::fromLatin1(n);
        registro(id, linha, l);
    }
    QString texto() const { return texto_; }

private:
    void confere(const QString& id, const QString& valor, const QString& campo) const {
        qsizetype i = valor.indexOf(u'|');
        const qsizetype j = rtl::CaractereRecusado(valor, rtl::TipoCampoExterno::Linha);
        if (j >= 0 && (i < 0 || j < i)) i = j;
        if (i < 0) return;
        throw rtl::Exception(QStringLiteral("Nota fiscal %1: o campo %2 do registro %3 contém o caractere %4, que o arquivo "
                                            "texto da NF-e não admite. Nenhum arquivo foi gerado.")
                                 .arg(nota_, campo, id, rtl::DescreveCaractere(valor[i])));
    }
    QString nota_;
    QString texto_;
};

bool EmBranco(const QString& s) { return s.trimmed().isEmpty(); }

bool Item(Escritor& e, const Campos& it) {
    e.registro("H", it, {"nItem", "infAdProd"});
    e.registro("I", it,
               {"cProd", "cEAN", "xProd", "NCM", "EX_TIPI", "genero", "CFOP", "uCom", "qCom", "vUnCom", "vProd",
                "cEANtrib", "uTrib", "qTrib", "vUnTrib", "vFrete", "vSeg", "vDesc"});
    e.registro("M");
    e.registro("N");
    const auto icms = GruposIcms().constFind(it["CST"]);
    if (icms == GruposIcms().cend()) return false;
    e.registro("N" + it["TAG_N"], it, QStringList{"orig"} + *icms);

    if (it["CRIA_TAG_O"] == "SIM") {
        e.registro("O", it, {"clEnq", "CNPJProd", "cSelo", "qSelo", "cEnq"});
        const QString tag = it["TAG_O07_O08"];
        if (tag == "07") {
            e.registro("O07", it, {"CST_IPI", "vIPI"});
            e.registro("O10", it, {"vBCIPI", "pIPI"});
        } else {
            e.registro("O" + tag, it, {"CST_IPI"});
        }
    }

    const QString cstPis = it["CST_PIS"];
    const auto pis = GrupoPis(cstPis);
    if (!pis) return false;
    e.registro("Q");
    e.registro("Q" + it["TAG_Q"], it, pis->campos);
    if (!pis->linha07.isEmpty()) e.registro("Q07", it, pis->linha07);
    if (cstPis != "07") {
        e.registro("R", it, {"vPIS"});
        e.registro("R02", it, {"vBC_PIS", "pPIS"});
    }

    const auto cofins = GrupoCofins(it["CST_CONFINS"]);
    if (!cofins) return false;
    e.registro("S");
    e.registro("S" + it["TAG_S"], it, cofins->campos);
    if (!cofins->linha07.isEmpty()) e.registro("S07", it, cofins->linha07);
    return true;
}

}  // namespace

Campos::Campos(std::initializer_list<std::pair<QString, QString>> valores) {
    for (const auto& [n, v] : valores) definir(n, v);
}

void Campos::definir(const QString& nome, const QString& valor) { valores_.insert(nome.toLower(), valor); }

bool Campos::tem(const QString& nome) const { return valores_.contains(nome.toLower()); }

QString Campos::operator[](const QString& nome) const {
    const auto it = valores_.constFind(nome.toLower());
    if (it == valores_.cend())
        throw rtl::Exception(QStringLiteral("Campo %1 ausente nos dados da nota fiscal.").arg(nome));
    return *it;
}

std::optional<QString> MontaBloco(const QString& tpnf, const NotaTexto& nota, qint64 numero) {
    const Campos& c = nota.cabecalho;
    const QString nNF = QString::number(numero);
    const bool comReferencias = tpnf == "A" || tpnf == "DE" || tpnf == "DS";
    const bool comFatura = tpnf == "F" || tpnf == "A";
    Escritor e(nNF);

    e.registro("A", c, {"versao", "id"});
    e.registro("B", {c["cUF"], c["cNF"], c["natOp"], c["indPag"], c["mod"], c["serie"], nNF, c["dEmi"],
                     c["dSaiEnt"], c["tpNF"], c["cMunFG"], c["tpImp"], c["tpEmis"], c["cDV"], c["tpAmb"],
                     c["finNFe"], c["procEmi"], c["verProc"]},
               {"cUF", "cNF", "natOp", "indPag", "mod", "serie", "nNF", "dEmi", "dSaiEnt", "tpNF", "cMunFG", "tpImp",
                "tpEmis", "cDV", "tpAmb", "finNFe", "procEmi", "verProc"});
    if (comReferencias) {
        for (const Campos& r : nota.referenciadas) {
            if (!EmBranco(r["refNFe"]))
                e.registro("B13", r, {"refNFe"});
            else
                e.registro("B14", r, {"cUF", "AAMM", "CNPJ", "mod", "serie", "nNF"});
        }
    }
    e.registro("C", c, {"xNome", "xFant", "IE", "IEST", "IM", "CNAE"});
    e.registro("C02", c, {"CNPJ"});
    e.registro("C05", c, {"xLgr", "nro", "xCpl", "xBairro", "cMun", "xMun", "UF", "CEP", "cPais", "xPais", "fone"});
    e.registro("E", c, {"xNomedest", "IEdest", "ISUF"});
    e.registro("E" + c["TAG_E02_03"], c, {"CNPJdest"});
    e.registro("E05", c,
               {"xLgrdest", "nrodest", "xCpldest", "xBairrodest", "cMundest", "xMundest", "UFdest", "CEPdest",
                "cPaisdest", "xPaisdest", "fonedest"});
    if (tpnf == "F" && !EmBranco(c["SEQUENCIAL_LOCAL_ENTREGA"]))
        e.registro("G", c,
                   {"CNPJentr", "xLgrentr", "nroentr", "xCplentr", "xBairroentr", "cMunentr", "xMunentr", "UFentr"});

    for (const Campos& it : nota.itens)
        if (!Item(e, it)) return std::nullopt;

    e.registro("W");
    e.registro("W02", c,
               {"vBC_ICMS", "vICMS", "vBCST_ICMS", "vST", "vProd", "vFrete", "vSeg", "vDesc", "vII", "vIPI", "vPIS",
                "vCOFINS", "vOutro", "vNF"});
    e.registro("X", c, {"modFrete"});
    const QString ie = c["IE_TRANS"] == "ISENTO" ? QStringLiteral(" ") : c["IE_TRANS"];
    e.registro("X03", {c["xNome_TRANS"], ie, c["xEnder_TRANS"], c["UF_TRANS"], c["xMun_TRANS"]},
               {"xNome_TRANS", "IE_TRANS", "xEnder_TRANS", "UF_TRANS", "xMun_TRANS"});
    // The column carries its own identifier and pipe ("X04|" + digits).
    e.registro(c["CPF_CNPJ_TRANS"]);
    e.registro("X18", c, {"placa", "UF_placa", "RNTC"});
    e.registro("X26", c, {"qVol", "esp", "marca", "nVol", "pesoL", "pesoB"});
    if (tpnf == "F") e.registro("X33", c, {"nLacre"});
    if (comFatura) {
        e.registro("Y");
        if (nota.titulos.isEmpty()) {
            e.registro("Y02", {QString(), QString(), QString(), QString()});
        } else {
            const Campos& t = nota.titulos.first();
            e.registro("Y02", {nNF, t["VOrig"], t["VDesc"], t["VLiq"]}, {"nFat", "VOrig", "VDesc", "VLiq"});
        }
        for (const Campos& t : nota.titulos) e.registro("Y07", t, {"NDup", "DVenc", "VDup"});
    }
    e.registro("Z", {c["infAdFisco"], c["infCpl"] + nota.textoAdicional}, {"infAdFisco", "infCpl"});
    return Rotinas::RemoveAcentos(e.texto());
}

QString TextoAdicional(const QString& tpnf, const QStringList& linhasInfCpl, const QString& extra,
                       const QList<Campos>& referenciadas) {
    QString texto;
    for (const QString& l : linhasInfCpl) texto += l + ' ';
    texto += extra;
    texto = texto.left(kMaxTextoAdicional);
    if (referenciadas.isEmpty() || !(tpnf == "A" || tpnf == "DE" || tpnf == "DS")) return texto;

    const QString tipo = referenciadas.first()["TIPO"];
    QString cabecalho;
    if (tpnf == "DS")
        cabecalho = QStringLiteral("Entrada devolução referente a:");
    else if (tpnf == "A" && tipo == "D")
        cabecalho = QStringLiteral("Saída devolução referente a:");
    else if (tipo == "C")
        cabecalho = QStringLiteral("Nota Complementar referente a:");
    if (tpnf == "DS" || tpnf == "A")
        for (const Campos& r : referenciadas) cabecalho += r["observacao"];
    return (texto.trimmed() + ' ' + cabecalho.trimmed()).trimmed().left(kMaxTextoAdicional);
}

QByteArray ConteudoArquivo(int notas, const QString& blocos) {
    return rtl::ToWindows1252(QStringLiteral("NOTA FISCAL|%1|").arg(notas) + kFim + blocos);
}

QString NomeArquivo(qint64 menor, qint64 maior, const QString& usuario, const QDateTime& servidor,
                    const QString& parteRomaneio) {
    auto limpa = [](QString s) {
        for (QChar ch : QStringLiteral("\\/:*?<>|\"")) s.remove(ch);
        return s;
    };
    return QStringLiteral("NFe_%1-%2_%3_%4%5.txt")
        .arg(menor)
        .arg(maior)
        .arg(limpa(usuario), servidor.toString(QStringLiteral("ddMMyyyyHHmmss")), limpa(parteRomaneio));
}

QString ParteRomaneio(const QString& tpnf, const QString& sequencialRomaneio) {
    return tpnf == "F" ? QStringLiteral("(Romaneio_%1)").arg(sequencialRomaneio) : QString();
}

}  // namespace invoicing::nfe
