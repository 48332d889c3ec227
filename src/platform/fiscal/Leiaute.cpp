#include "platform/fiscal/Leiaute.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <dlfcn.h>
#include <map>
#include <memory>

#include "platform/fiscal/Erros.h"

namespace platform::fiscal {

bool Tamanho::aceitaVazio() const {
    if (decimal) return false;
    for (const Faixa& f : alternativas)
        if (f.minimo == 0) return true;
    return false;
}

namespace {

Tamanho LeTamanho(const QString& t, const QString& onde) {
    Tamanho r;
    r.texto = t;
    if (t.isEmpty()) return r;
    bool ok = true;
    const qsizetype v = t.indexOf(u'v');
    if (v >= 0) {
        r.decimal = true;
        r.inteiros = t.left(v).toInt(&ok);
        const QString d = t.mid(v + 1);
        const qsizetype h = d.indexOf(u'-');
        bool ok2 = true, ok3 = true;
        r.decimaisMin = (h < 0 ? d : d.left(h)).toInt(&ok2);
        r.decimaisMax = h < 0 ? r.decimaisMin : d.mid(h + 1).toInt(&ok3);
        ok = ok && ok2 && ok3;
    } else {
        for (const QString& alt : t.split(u'|')) {
            const qsizetype h = alt.indexOf(u'-');
            Tamanho::Faixa f;
            bool ok2 = true, ok3 = true;
            f.minimo = (h < 0 ? alt : alt.left(h)).toInt(&ok2);
            f.maximo = h < 0 ? f.minimo : alt.mid(h + 1).toInt(&ok3);
            ok = ok && ok2 && ok3;
            r.alternativas.push_back(f);
        }
    }
    if (!ok) throw ErroConfiguracao(QStringLiteral("Tamanho \"%1\" inválido na tabela do leiaute (%2).").arg(t, onde));
    return r;
}

}  // namespace

Leiaute Leiaute::DoTexto(const QString& texto, const QString& origem) {
    Leiaute l;
    const QStringList linhas = texto.split(u'\n');
    bool cabecalho = false;
    // The open groups by depth, to find each row's parent in a table where alternative groups
    // repeat the same paths.
    std::vector<int> pilha;
    int n = 0;
    for (const QString& bruta : linhas) {
        ++n;
        QString linha = bruta;
        if (linha.endsWith(u'\r')) linha.chop(1);
        if (linha.isEmpty() || linha.startsWith(u'#')) continue;
        const QStringList c = linha.split(u'\t');
        if (!cabecalho) {
            cabecalho = true;
            if (c.value(0) == QLatin1String("id")) continue;
        }
        const QString onde = QStringLiteral("%1, linha %2").arg(origem).arg(n);
        if (c.size() < 8) throw ErroConfiguracao(QStringLiteral("Linha incompleta na tabela do leiaute (%1).").arg(onde));
        Campo f;
        f.indice = static_cast<int>(l.campos_.size());
        f.id = c[0];
        f.caminho = c[1];
        const QStringList partes = f.caminho.split(u'/');
        f.tag = partes.last();
        if (f.tag.startsWith(u'@')) {
            f.atributo = true;
            f.tag = f.tag.mid(1);
        }
        f.tipo = c[2].isEmpty() ? 'C' : c[2].at(0).toLatin1();
        f.grupo = f.tipo == 'G';
        f.tamanho = LeTamanho(c[3], onde);
        const QStringList oc = c[4].split(u'-');
        f.minimo = oc.value(0).toInt();
        f.maximo = oc.value(1) == QLatin1String("N") ? -1 : oc.value(1).toInt();
        if (!c[5].isEmpty()) {
            QString e = c[5];
            f.escolhaOpcional = e.endsWith(u'?');
            if (f.escolhaOpcional) e.chop(1);
            f.escolha = e.section(u'.', 0, 0).toInt();
            f.ramo = e.section(u'.', 1, 1).toInt();
        }
        for (const QString& termo : c[6].split(u';', Qt::SkipEmptyParts)) {
            Condicao cond;
            const qsizetype igual = termo.indexOf(u'=');
            cond.chave = (igual < 0 ? termo : termo.left(igual)).toLower();
            if (igual >= 0) cond.valores = termo.mid(igual + 1).split(u',');
            f.condicoes.push_back(cond);
        }
        f.parte = c[7];
        const int profundidade = static_cast<int>(partes.size()) - 1;
        if (static_cast<int>(pilha.size()) < profundidade)
            throw ErroConfiguracao(QStringLiteral("Linha sem grupo na tabela do leiaute (%1).").arg(onde));
        pilha.resize(static_cast<size_t>(profundidade));
        f.pai = profundidade == 0 ? -1 : pilha.back();
        if (profundidade > 0 && f.pai < 0)
            throw ErroConfiguracao(QStringLiteral("Linha sem grupo na tabela do leiaute (%1).").arg(onde));
        if (f.grupo) pilha.push_back(f.indice);
        if (!f.id.isEmpty()) l.chaves_[f.chave().toLower()].push_back(f.indice);
        l.campos_.push_back(f);
    }
    if (l.campos_.empty()) throw ErroConfiguracao(QStringLiteral("A tabela do leiaute %1 está vazia.").arg(origem));
    l.filhos_.resize(l.campos_.size());
    for (const Campo& f : l.campos_) {
        if (f.pai >= 0) l.filhos_[static_cast<size_t>(f.pai)].push_back(f.indice);
        if (f.escolha) l.alternativas_[f.escolha].push_back(f.indice);
    }
    return l;
}

const Leiaute& Leiaute::Carrega(const QString& versao) {
    static QMutex trava;
    static std::map<QString, std::unique_ptr<Leiaute>> carregados;
    QMutexLocker guarda(&trava);
    auto it = carregados.find(versao);
    if (it != carregados.end()) return *it->second;
    const QString caminho = PastaDados() + QStringLiteral("/leiautes/") + versao + QStringLiteral(".tsv");
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroConfiguracao(QStringLiteral("A tabela do leiaute %1 não foi encontrada (%2).").arg(versao, caminho));
    auto l = std::make_unique<Leiaute>(DoTexto(QString::fromUtf8(f.readAll()), caminho));
    return *carregados.emplace(versao, std::move(l)).first->second;
}

const std::vector<int>* Leiaute::porChave(const QString& chave) const {
    auto it = chaves_.constFind(chave.toLower());
    return it == chaves_.constEnd() ? nullptr : &*it;
}

int Leiaute::parte(const QString& nome, int dentroDe) const {
    for (const Campo& f : campos_)
        if (f.grupo && f.parte.compare(nome, Qt::CaseInsensitive) == 0 && (dentroDe < 0 || descendeDe(f.indice, dentroDe)))
            return f.indice;
    return -1;
}

bool Leiaute::descendeDe(int linha, int ancestral) const {
    for (int p = campo(linha).pai; p >= 0; p = campo(p).pai)
        if (p == ancestral) return true;
    return false;
}

std::vector<int> Leiaute::caminhoAte(int linha, int ancestral) const {
    std::vector<int> r;
    for (int p = linha; p >= 0 && p != ancestral; p = campo(p).pai) r.push_back(p);
    return r;
}

const std::vector<int>& Leiaute::filhos(int grupo) const { return filhos_[static_cast<size_t>(grupo)]; }

const std::vector<int>& Leiaute::alternativas(int escolha) const {
    static const std::vector<int> nenhuma;
    auto it = alternativas_.constFind(escolha);
    return it == alternativas_.constEnd() ? nenhuma : *it;
}

QString Leiaute::primeiraChaveObrigatoria(int grupo) const {
    for (int f : filhos_[static_cast<size_t>(grupo)]) {
        const Campo& c = campo(f);
        if (c.minimo < 1 || (c.escolha && c.escolhaOpcional)) continue;
        if (!c.grupo) return c.chave();
        const QString k = primeiraChaveObrigatoria(f);
        if (!k.isEmpty()) return k;
    }
    return campo(grupo).chave();
}

QString PastaDados() {
    const QString env = qEnvironmentVariable("VELMO_DADOS_FISCAIS");
    if (!env.isEmpty()) return env;
    // The folder of the module holding this code (the library, or a program linked with it).
    QString base;
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&PastaDados), &info) && info.dli_fname)
        base = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    if (base.isEmpty()) base = QCoreApplication::applicationDirPath();
    QDir d(base);
    for (int i = 0; i < 4; ++i) {
        if (QFileInfo::exists(d.filePath(QStringLiteral("data/fiscal/leiautes")))) return d.filePath(QStringLiteral("data/fiscal"));
        if (QFileInfo::exists(d.filePath(QStringLiteral("share/velmo/fiscal/leiautes"))))
            return d.filePath(QStringLiteral("share/velmo/fiscal"));
        if (!d.cdUp()) break;
    }
    return QDir(base).filePath(QStringLiteral("data/fiscal"));
}

}  // namespace platform::fiscal
