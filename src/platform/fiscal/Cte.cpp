#include "platform/fiscal/Cte.h"

#include <QFile>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <map>
#include <memory>
#include <vector>

#include "platform/fiscal/Assinatura.h"
#include "platform/fiscal/Erros.h"
#include "platform/fiscal/Esquema.h"
#include "platform/fiscal/Leiaute.h"
#include "platform/fiscal/Nfe.h"
#include "platform/fiscal/Tx2.h"

namespace platform::fiscal::cte {

namespace {

const QStringList& Versoes() {
    static const QStringList v{QStringLiteral("3.00"), QStringLiteral("4.00")};
    return v;
}

// A layout version's table and its TX2 names: lower-case name → rows of the layout.
struct Versao {
    const Leiaute* leiaute = nullptr;
    QHash<QString, std::vector<int>> nomes;
};

const Versao& CarregaVersao(const QString& versao) {
    static QMutex trava;
    static std::map<QString, std::unique_ptr<Versao>> carregadas;
    QMutexLocker guarda(&trava);
    if (auto it = carregadas.find(versao); it != carregadas.end()) return *it->second;
    auto v = std::make_unique<Versao>();
    v->leiaute = &Leiaute::Carrega(QStringLiteral("cte-") + versao);
    QHash<QString, int> porCaminho;
    for (const Campo& c : v->leiaute->campos()) porCaminho.insert(c.caminho, c.indice);
    const QString caminho = PastaDados() + QStringLiteral("/leiautes/cte-") + versao + QStringLiteral("-tx2.tsv");
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroConfiguracao(QStringLiteral("A tabela dos campos TX2 do CT-e %1 não foi encontrada (%2).").arg(versao, caminho));
    int n = 0;
    for (QString linha : QString::fromUtf8(f.readAll()).split(u'\n')) {
        ++n;
        if (linha.endsWith(u'\r')) linha.chop(1);
        if (linha.isEmpty() || linha.startsWith(u'#') || linha.startsWith(QLatin1String("nome\t"))) continue;
        const QStringList c = linha.split(u'\t');
        const int row = porCaminho.value(c.value(1), -1);
        if (c.size() != 2 || row < 0)
            throw ErroConfiguracao(QStringLiteral("Linha inválida na tabela dos campos TX2 do CT-e (%1, linha %2).").arg(caminho).arg(n));
        v->nomes[c[0].toLower()].push_back(row);
    }
    return *carregadas.emplace(versao, std::move(v)).first->second;
}

QString Marca(const QString& comando, const QString& nome) { return comando + nome; }

// The grammar: one CT-e, its main block, then its groups (nested where the layout nests them).
tx2::Bloco Le(const QString& texto) {
    tx2::Bloco raiz;
    raiz.tipo = tx2::Bloco::Documento;
    raiz.nome = QStringLiteral("CTe");
    bool temCTe = false;
    std::vector<tx2::Bloco*> abertos;
    const QStringList linhas = texto.split(u'\n');
    for (int i = 0; i < linhas.size(); ++i) {
        const int n = i + 1;
        QString linha = linhas[i];
        if (linha.endsWith(u'\r')) linha.chop(1);
        const QString cmd = linha.trimmed();
        if (cmd.isEmpty()) continue;
        const qsizetype igual = linha.indexOf(u'=');
        if (!temCTe && cmd.compare(QLatin1String("Formato=tx2"), Qt::CaseInsensitive) == 0) continue;
        if (igual < 0 && cmd.startsWith(QLatin1String("incluir"), Qt::CaseInsensitive)) {
            const QString nome = cmd.mid(7);
            if (nome.compare(QLatin1String("CTe"), Qt::CaseInsensitive) == 0) {
                if (temCTe) throw ErroTx2(QStringLiteral("Linha %1 do TX2: o texto traz mais de um CT-e; converta um por vez.").arg(n));
                temCTe = true;
                raiz.linha = n;
                abertos.push_back(&raiz);
                continue;
            }
            if (!temCTe) throw ErroTx2(QStringLiteral("Linha %1 do TX2: \"%2\" vem antes de \"incluirCTe\".").arg(n).arg(cmd));
            if (!abertos.empty() && abertos.back() == &raiz)
                throw ErroTx2(QStringLiteral("Linha %1 do TX2: \"%2\" começa antes de \"salvarCTe\".").arg(n).arg(cmd));
            tx2::Bloco* pai = abertos.empty() ? &raiz : abertos.back();
            tx2::Bloco g;
            g.tipo = tx2::Bloco::Parte;
            g.nome = nome;
            g.linha = n;
            pai->filhos.push_back(std::move(g));
            abertos.push_back(&pai->filhos.back());
            continue;
        }
        if (igual < 0 && cmd.startsWith(QLatin1String("salvar"), Qt::CaseInsensitive)) {
            const QString nome = cmd.mid(6);
            if (abertos.empty()) throw ErroTx2(QStringLiteral("Linha %1 do TX2: \"%2\" não fecha nenhum grupo aberto.").arg(n).arg(cmd));
            const tx2::Bloco* topo = abertos.back();
            if (nome.compare(topo->nome, Qt::CaseInsensitive) != 0)
                throw ErroTx2(QStringLiteral("Linha %1 do TX2: \"%2\" não fecha o grupo \"%3\" aberto na linha %4.")
                                  .arg(n)
                                  .arg(cmd, Marca(QStringLiteral("incluir"), topo->nome))
                                  .arg(topo->linha));
            abertos.pop_back();
            continue;
        }
        if (igual <= 0) throw ErroTx2(QStringLiteral("Linha %1 do TX2 não é um campo nem um grupo: \"%2\".").arg(n).arg(cmd.left(60)));
        if (abertos.empty())
            throw ErroTx2(QStringLiteral("Linha %1 do TX2: o campo %2 está fora de um grupo.").arg(n).arg(linha.left(igual).trimmed()));
        abertos.back()->linhas.push_back(tx2::Linha{linha.left(igual).trimmed(), linha.mid(igual + 1), n});
    }
    if (!temCTe) throw ErroTx2(QStringLiteral("O texto não traz nenhum CT-e (\"incluirCTe\")."));
    if (!abertos.empty())
        throw ErroTx2(QStringLiteral("O grupo \"%1\" aberto na linha %2 do TX2 não foi fechado.")
                          .arg(Marca(QStringLiteral("incluir"), abertos.back()->nome))
                          .arg(abertos.back()->linha));
    return raiz;
}

const tx2::Linha* CampoTx2(const tx2::Bloco& b, const char* nome) {
    for (const tx2::Linha& l : b.linhas)
        if (l.chave.compare(QLatin1String(nome), Qt::CaseInsensitive) == 0) return &l;
    return nullptr;
}

// The TX2 names turned into the layout's keys, group markers checked against the layout.
void Traduz(tx2::Bloco& b, int ancora, const Versao& v, const QString& versao) {
    for (tx2::Linha& l : b.linhas) {
        auto it = v.nomes.constFind(l.chave.toLower());
        if (it == v.nomes.constEnd())
            throw ErroTx2(QStringLiteral("Campo desconhecido no leiaute %1 do CT-e: %2 (linha %3).").arg(versao, l.chave).arg(l.numero));
        l.chave = v.leiaute->campo(it->front()).chave();
    }
    for (tx2::Bloco& f : b.filhos) {
        const int g = v.leiaute->parte(f.nome, ancora);
        if (g < 0 || v.leiaute->campo(g).pai < 0)
            throw ErroTx2(QStringLiteral("Linha %1 do TX2: o grupo \"%2\" não existe no leiaute %3 do CT-e dentro de \"%4\".")
                              .arg(f.linha)
                              .arg(Marca(QStringLiteral("incluir"), f.nome), versao, Marca(QStringLiteral("incluir"), b.nome)));
        Traduz(f, g, v, versao);
    }
}

// The layout takes one kind of document per CT-e (NF-e, paper notes or others): a text that mixes
// them is refused here, naming the groups, rather than by the schema.
void UmTipoDeDocumento(const tx2::Bloco& raiz) {
    const tx2::Bloco* primeiro = nullptr;
    for (const tx2::Bloco& f : raiz.filhos) {
        const bool documento = f.nome.compare(QLatin1String("InfNFe"), Qt::CaseInsensitive) == 0 ||
                               f.nome.compare(QLatin1String("InfNF"), Qt::CaseInsensitive) == 0 ||
                               f.nome.compare(QLatin1String("InfOutros"), Qt::CaseInsensitive) == 0;
        if (!documento) continue;
        if (!primeiro) primeiro = &f;
        else if (f.nome.compare(primeiro->nome, Qt::CaseInsensitive) != 0)
            throw ErroTx2(QStringLiteral("O CT-e traz documentos de tipos diferentes (\"%1\" na linha %2 e \"%3\" na linha %4): "
                                         "o leiaute aceita só NF-e, só notas em papel ou só outros documentos em um CT-e.")
                              .arg(Marca(QStringLiteral("incluir"), primeiro->nome))
                              .arg(primeiro->linha)
                              .arg(Marca(QStringLiteral("incluir"), f.nome))
                              .arg(f.linha));
    }
}

}  // namespace

QString EsquemaCTe(const QString& versao) { return QStringLiteral("cte-%1/cte_v%1.xsd").arg(versao); }

QString VersaoCTe(const QByteArray& xml) {
    static const QRegularExpression re(QStringLiteral("<infCte[^>]*\\sversao=\"([^\"]*)\""));
    return re.match(QString::fromUtf8(xml.left(4096))).captured(1);
}

Conhecimento Converter(const QString& texto) {
    tx2::Bloco raiz = Le(texto);
    Conhecimento r;
    const tx2::Linha* versao = CampoTx2(raiz, "versao_2");
    if (!versao || versao->valor.trimmed().isEmpty())
        throw ErroTx2(QStringLiteral("Campo obrigatório não informado: versao_2 (a versão do leiaute do CT-e)."));
    r.versao = versao->valor.trimmed();
    if (!Versoes().contains(r.versao))
        throw ErroTx2(QStringLiteral("O leiaute %1 do CT-e (versao_2, linha %2) não é aceito: o kit converte os leiautes %3.")
                          .arg(r.versao)
                          .arg(versao->numero)
                          .arg(Versoes().join(QStringLiteral(" e "))));
    const tx2::Linha* id = CampoTx2(raiz, "id_3");
    if (!id || id->valor.isEmpty()) throw ErroTx2(QStringLiteral("Campo obrigatório não informado: id_3 (a chave de acesso)."));
    static const QRegularExpression re(QStringLiteral("^CTe([0-9]{44})$"));
    const auto m = re.match(id->valor);
    if (!m.hasMatch())
        throw ErroTx2(QStringLiteral("O campo id_3 (linha %1) deve ser \"CTe\" seguido dos 44 dígitos da chave de acesso.").arg(id->numero));
    r.chave = m.captured(1);
    const int dv = nfe::DigitoChave(r.chave.left(43));
    if (dv != r.chave.right(1).toInt())
        throw ErroTx2(QStringLiteral("O dígito verificador da chave de acesso do campo id_3 (linha %1) não confere: a chave traz %2, "
                                     "o dígito calculado é %3.")
                          .arg(id->numero)
                          .arg(r.chave.right(1))
                          .arg(dv));
    if (const tx2::Linha* cdv = CampoTx2(raiz, "cDV_16"); cdv && !cdv->valor.isEmpty() && cdv->valor != r.chave.right(1))
        throw ErroTx2(QStringLiteral("O campo cDV_16 (linha %1) difere do dígito verificador da chave de acesso (%2).")
                          .arg(cdv->numero)
                          .arg(r.chave.right(1)));

    UmTipoDeDocumento(raiz);
    const Versao& v = CarregaVersao(r.versao);
    Traduz(raiz, 0, v, r.versao);
    const QByteArray inf = nfe::EscreveDocumento(raiz, *v.leiaute);
    r.xml = QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?><CTe xmlns=\"") + kNamespace + "\">" + inf + "</CTe>";
    // The modal travels as an open element of the CT-e; its own schema checks it.
    const qsizetype ini = r.xml.indexOf("<rodo>"), fim = r.xml.indexOf("</rodo>");
    if (ini >= 0 && fim > ini)
        ValidaEsquema(QByteArray("<rodo xmlns=\"") + kNamespace + "\">" + r.xml.mid(ini + 6, fim + 7 - ini - 6),
                      QStringLiteral("cte-%1/cteModalRodoviario_v%1.xsd").arg(r.versao));
    ValidaEsquema(ComAssinaturaVazia(r.xml, kAssinadoCTe), EsquemaCTe(r.versao));
    return r;
}

}  // namespace platform::fiscal::cte
