// Builds the proposal stylesheet from the installed Bootstrap 3.3.7 and writes it as a C++
// source compiled into mero_core. Bootstrap's text is read at build time and never kept in
// the repository.
//
//   node GeraFolhaEstilo.mjs <bootstrap.css> <saida.cpp>
//
// The stylesheet is a fixed sequence of segments, one CSS source line each, padded with
// blanks: 1,279 segments of 141 characters, then 136 of 142. The pages read it as one
// line. Any change in Bootstrap's text that moves a segment stops the build here, so the
// program never ships a stylesheet of another shape.
import { readFileSync, writeFileSync, renameSync } from 'node:fs';

const [, , caminhoBootstrap, caminhoSaida] = process.argv;
if (!caminhoBootstrap || !caminhoSaida) falha('uso: node GeraFolhaEstilo.mjs <bootstrap.css> <saida.cpp>');

const LARGURA_INICIAL = 141;
const LARGURA_FINAL = 142;
const SEGMENTOS_INICIAIS = 1279;
const SEGMENTOS_TOTAL = 1415;
const REGRA_FINAL = '.table > tbody > tr > td {vertical-align: middle;}';

function falha(texto) {
  console.error(`GeraFolhaEstilo: ${texto}`);
  process.exit(1);
}

// ---------------------------------------------------------------------------------------
// Reading Bootstrap's unminified file into top-level items: rules, @media blocks (with the
// rules inside them) and other at-blocks. Each item knows its source lines.

let texto;
try {
  texto = readFileSync(caminhoBootstrap, 'latin1');
} catch (e) {
  falha(`não foi possível ler ${caminhoBootstrap}: ${e.message} (rode "npm ci --no-audit --no-fund")`);
}
if (!/^\s*\*\s*Bootstrap v3\.3\.7 /m.test(texto)) falha(`${caminhoBootstrap} não é o Bootstrap 3.3.7`);
const fonte = texto.replace(/\r\n/g, '\n').split('\n');
if (fonte.at(-1) === '') fonte.pop();

function analisa(inicio, fim) {
  const itens = [];
  let i = inicio;
  while (i < fim) {
    const linha = fonte[i];
    if (linha.trim() === '') { i++; continue; }
    if (linha.trim().startsWith('/*')) {
      let j = i;
      while (j < fim && !fonte[j].includes('*/')) j++;
      i = j + 1;
      continue;
    }
    let abre = i;
    while (abre < fim && !fonte[abre].trimEnd().endsWith('{')) abre++;
    if (abre >= fim) falha(`regra sem "{" na linha ${i + 1}`);
    let profundidade = 0;
    let fecha = abre;
    for (; fecha < fim; fecha++) {
      for (const c of fonte[fecha]) {
        if (c === '{') profundidade++;
        else if (c === '}') profundidade--;
      }
      if (profundidade === 0) break;
    }
    if (fecha >= fim) falha(`regra sem "}" a partir da linha ${i + 1}`);
    const cabecalho = fonte.slice(i, abre + 1).map((l) => l.trim()).join(' ').replace(/\s*\{$/, '');
    const item = { inicio: i, abre, fim: fecha + 1, cabecalho };
    if (cabecalho.startsWith('@media')) {
      item.tipo = 'media';
      item.regras = analisa(abre + 1, fecha);
      item.chave = `${cabecalho} ${item.regras.length ? item.regras[0].chave : ''}`;
    } else if (cabecalho.startsWith('@')) {
      item.tipo = 'arroba';
      item.chave = cabecalho;
    } else {
      item.tipo = 'regra';
      item.seletores = cabecalho.split(/,\s*/);
      item.chave = item.seletores[0];
    }
    itens.push(item);
    i = fecha + 1;
  }
  return itens;
}

const itens = analisa(0, fonte.length);

// ---------------------------------------------------------------------------------------
// The selection: the nine groups, in order. Items are found by their first selector (an
// @media block by its query and the first selector inside), always searching forward from
// the previous one, so a selector that Bootstrap uses twice ("html", "figure") resolves to
// the occurrence of its group.

const regra = (chave, opcoes = {}) => ({ tipo: 'regra', chave, ...opcoes });
const sequencia = (primeira, ultima) => ({ tipo: 'sequencia', primeira, ultima });
const branco = () => ({ tipo: 'branco' });

const GRUPOS = [
  {
    nome: 'normalização dos elementos',
    entradas: [
      regra('html'), regra('body'), regra('article'), regra('[hidden]'), regra('a'), regra('a:active'),
      regra('b'), regra('h1'), regra('small'), regra('img'),
      // normalize's figure margin is replaced by the scaffolding's figure rule below; it never applies.
      regra('hr'), regra('table'), regra('td'),
    ],
  },
  { nome: 'dimensionamento das caixas', entradas: [regra('*'), regra('*:before')] },
  {
    nome: 'estrutura',
    entradas: [
      regra('html'), regra('body'), regra('a'), regra('a:hover'), regra('a:focus'), regra('figure'), regra('img'),
      // Bootstrap lists the thumbnail and carousel images here too; those components are out.
      regra('.img-responsive', { seletores: ['.img-responsive'] }),
      regra('.img-rounded'), regra('.img-thumbnail'), regra('.img-circle'), regra('hr'), regra('.sr-only'),
      regra('.sr-only-focusable:active'), regra('[role="button"]'),
    ],
  },
  {
    nome: 'tipografia',
    entradas: [
      // Headings and their small text; the relative sizes of small text inside headings are
      // left out (the pages put no small text in a heading).
      sequencia('h1', 'h1 small'), regra('h1'), regra('h4'), sequencia('h1', 'p'), branco(),
      regra('@media (min-width: 768px) .lead'), regra('small'), regra('mark'),
      sequencia('.text-left', 'a.text-danger:hover'),
      regra('.bg-primary'), regra('.bg-success'), regra('.bg-info'), regra('.bg-warning'), regra('.bg-danger'),
      regra('.page-header'), regra('ul'), regra('ul ul'), regra('.list-unstyled'), regra('.list-inline'),
      regra('dl'), regra('dt'), regra('dt'), regra('dd'), regra('@media (min-width: 768px) .dl-horizontal dt'),
    ],
  },
  {
    nome: 'grade',
    entradas: [
      sequencia('.container', '.col-xs-push-11'), branco(),
      sequencia('.col-xs-push-10', '@media (min-width: 1200px) .col-lg-1'),
    ],
  },
  {
    nome: 'tabelas',
    entradas: [
      sequencia('table', '.table > caption + thead > tr:first-child > th'),
      sequencia('.table-condensed > thead > tr > th', '@media screen and (max-width: 767px) .table-responsive'),
    ],
    // The last rule of the responsive screen rule: its second selector line opens the wider segments.
    mudaLargura: { regra: '.table-responsive > .table-bordered > tbody > tr:last-child > th', linhaSeletor: 2 },
  },
  { nome: 'alertas', entradas: [sequencia('.alert', '.alert-danger .alert-link')] },
  {
    nome: 'utilitários',
    entradas: [
      // Only the clearfix of the parts we carry; the others belong to left-out components.
      regra('.clearfix:before', {
        seletores: ['.clearfix:before', '.clearfix:after', '.dl-horizontal dd:before', '.dl-horizontal dd:after',
          '.container:before', '.container:after', '.container-fluid:before', '.container-fluid:after',
          '.row:before', '.row:after'],
      }),
      regra('.clearfix:after', {
        seletores: ['.clearfix:after', '.dl-horizontal dd:after', '.container:after', '.container-fluid:after', '.row:after'],
      }),
      sequencia('.center-block', '.affix'),
      branco(),
    ],
  },
];

let cursor = 0;
function acha(chave) {
  for (let i = cursor; i < itens.length; i++) {
    if (itens[i].chave === chave) {
      cursor = i + 1;
      return i;
    }
  }
  falha(`regra "${chave}" não encontrada no Bootstrap depois da anterior`);
}

// Blank lines inside Bootstrap's rules only space its source; the segments carry none.
// Vendor-prefixed declarations are left out: each stands beside its standard property,
// which every browser that opens the pages today reads.
const DECLARACAO_PREFIXADA = /^\s*-(webkit|moz|ms|o)-[a-z-]+\s*:/;
const util = (l) => l.trim() !== '' && !DECLARACAO_PREFIXADA.test(l);
function linhasDoItem(item, seletores) {
  let linhas = fonte.slice(item.inicio, item.fim).filter(util);
  if (seletores) {
    for (const s of seletores) {
      if (!item.seletores.includes(s)) falha(`seletor "${s}" ausente da regra "${item.chave}"`);
    }
    const recuo = fonte[item.inicio].match(/^\s*/)[0];
    const corpo = fonte.slice(item.abre + 1, item.fim).filter(util);
    linhas = seletores.map((s, k) => recuo + s + (k === seletores.length - 1 ? ' {' : ',')).concat(corpo);
  }
  return linhas;
}

const linhas = []; // { texto, grupo, origem }
const inicioGrupo = [];
let indiceMudanca = -1;
for (const [g, grupo] of GRUPOS.entries()) {
  inicioGrupo.push(linhas.length);
  for (const e of grupo.entradas) {
    if (e.tipo === 'branco') {
      linhas.push({ texto: '', grupo: g });
    } else if (e.tipo === 'regra') {
      const item = itens[acha(e.chave)];
      for (const l of linhasDoItem(item, e.seletores)) linhas.push({ texto: l, grupo: g, item });
    } else {
      const primeira = acha(e.primeira);
      cursor = primeira;
      const ultima = acha(e.ultima);
      for (let i = primeira; i <= ultima; i++) {
        for (const l of linhasDoItem(itens[i])) linhas.push({ texto: l, grupo: g, item: itens[i] });
      }
    }
  }
  if (grupo.mudaLargura) {
    const alvo = `  ${grupo.mudaLargura.regra},`;
    let k = linhas.findIndex((l, i) => i >= inicioGrupo[g] && l.texto === alvo);
    if (k < 0) falha(`regra da mudança de largura não encontrada: ${grupo.mudaLargura.regra}`);
    indiceMudanca = k + grupo.mudaLargura.linhaSeletor - 1;
  }
}
linhas.push({ texto: REGRA_FINAL, grupo: GRUPOS.length });

// ---------------------------------------------------------------------------------------
// Normalising each line: single quotes, six-digit colours, ASCII only; a selector line
// wider than its segment (Bootstrap writes the common column rule's 48 selectors on one
// line) is wrapped after the last selector that fits, keeping its indent.

function normaliza(l) {
  if (l.includes('"') && l.includes("'")) falha(`aspas misturadas: ${l}`);
  let r = l.replace(/"/g, "'");
  r = r.replace(/#([0-9a-fA-F]{3})(?![0-9a-fA-F])/g, (_, h) => `#${h[0]}${h[0]}${h[1]}${h[1]}${h[2]}${h[2]}`);
  r = r.replace(/#([0-9a-fA-F]{6})/g, (c) => c.toLowerCase());
  if (/[^\x20-\x7e]/.test(r)) falha(`caractere fora do ASCII: ${JSON.stringify(r)}`);
  return r;
}

function quebra(l, largura) {
  if (l.length <= largura) return [l];
  const m = l.match(/^(\s*)(.*?)( \{|,)$/);
  if (!m || !m[2].includes(', ')) falha(`linha maior que o segmento (${l.length} > ${largura}): ${l}`);
  const [, recuo, lista, fim] = m;
  const seletores = lista.split(', ');
  const saida = [];
  let atual = '';
  seletores.forEach((sel, k) => {
    const pedaco = sel + (k === seletores.length - 1 ? fim : ',');
    const tentativa = atual ? `${atual} ${pedaco}` : recuo + pedaco;
    if (tentativa.length > largura && atual) {
      saida.push(atual);
      atual = recuo + pedaco;
    } else {
      atual = tentativa;
    }
  });
  saida.push(atual);
  for (const s of saida) if (s.length > largura) falha(`seletor maior que o segmento: ${s}`);
  return saida;
}

const segmentos = [];
let mudancaFinal = -1;
const inicioGrupoFinal = [];
for (const [k, l] of linhas.entries()) {
  if (inicioGrupo.includes(k) && inicioGrupoFinal[l.grupo] === undefined) inicioGrupoFinal[l.grupo] = segmentos.length;
  if (k === indiceMudanca) mudancaFinal = segmentos.length;
  const largura = mudancaFinal >= 0 ? LARGURA_FINAL : LARGURA_INICIAL;
  for (const pedaco of quebra(normaliza(l.texto), largura)) segmentos.push({ texto: pedaco, largura });
}

// ---------------------------------------------------------------------------------------
// The shape is fixed by the format: stop the build on any difference.

const contagem = GRUPOS.map((g, i) => `${g.nome}: ${(inicioGrupoFinal[i + 1] ?? segmentos.length - 1) - inicioGrupoFinal[i]}`);
const resumo = `${contagem.join(', ')}; total ${segmentos.length}, largura muda no segmento ${mudancaFinal + 1}`;
if (segmentos.length !== SEGMENTOS_TOTAL || mudancaFinal !== SEGMENTOS_INICIAIS)
  falha(`a seleção do Bootstrap não dá o formato da folha (${SEGMENTOS_INICIAIS} + ${SEGMENTOS_TOTAL - SEGMENTOS_INICIAIS} segmentos): ${resumo}`);
const brancos = segmentos.flatMap((s, i) => (s.texto === '' ? [i] : []));
const esperados = [
  segmentos.findIndex((s) => s.texto === 'p {') + 3,
  segmentos.findIndex((s) => s.texto === '.col-xs-push-11 {') + 3,
  SEGMENTOS_TOTAL - 2,
];
if (brancos.join() !== esperados.join())
  falha(`segmentos em branco em ${brancos.map((b) => b + 1).join(', ')}; esperados ${esperados.map((b) => b + 1).join(', ')}`);
if (segmentos[brancos[0] + 1].texto !== '@media (min-width: 768px) {' || segmentos[brancos[0] + 2].texto !== '  .lead {')
  falha('o primeiro segmento em branco não precede a regra de mídia de .lead');
if (segmentos[brancos[1] + 1].texto !== '.col-xs-push-10 {') falha('o segundo segmento em branco não precede .col-xs-push-10');
if (segmentos[mudancaFinal].texto !== '  .table-responsive > .table-bordered > tfoot > tr:last-child > th,')
  falha('a mudança de largura não está no segundo seletor da última regra da tabela responsiva');

// ---------------------------------------------------------------------------------------
// The C++ source: one literal per segment, already padded, so the program only joins them.

const literais = segmentos.map((s) => {
  const t = s.texto.padEnd(s.largura, ' ');
  if (t.length !== s.largura) falha(`segmento de largura errada: ${t}`);
  return `    "${t.replace(/\\/g, '\\\\')}",`;
});
const cpp = `// Generated by tools/GeraFolhaEstilo.mjs from Bootstrap 3.3.7 at build time. Do not edit.
// ${resumo.normalize('NFD').replace(/[\u0300-\u036f]/g, '')}
#include "core/document/SegmentosFolhaEstilo.h"

namespace {

constexpr std::string_view Segmentos[] = {
${literais.join('\n')}
};

} // namespace

std::span<const std::string_view> SegmentosFolhaEstilo()
{
    return Segmentos;
}
`;
const temporario = `${caminhoSaida}.tmp`;
writeFileSync(temporario, cpp, 'ascii');
renameSync(temporario, caminhoSaida);
console.log(`GeraFolhaEstilo: ${resumo}`);
