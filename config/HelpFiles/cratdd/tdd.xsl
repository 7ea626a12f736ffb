<?xml version="1.0" encoding="UTF-8"?>
<!-- Downloaded tax data as the import page: one check-box list per kind of
     slip, then the amounts of the summary, those of a group in a check-box
     list of their own and the others on lines of their own. Every amount's
     destination is in a "title" ("box14=30000.00" for a field of the slip,
     "CARRY.provincialTuition1=1200.00" for copy 0 of a form).

     The destinations are the program's own: the functions of the "tdd"
     namespace answer from the import's table which slip form a kind fills,
     which field an item fills and the words of its line. The file's keys,
     names and labels never reach a title; an item the table does not name
     gets none, its row says it is not imported, and the import names it in
     its closing message.

     The import reads the page by position: the slip item's fourth child is
     the slip's own text, its third the currency rate; the first line of a
     slip list's text begins with the slip's kind. No white space is written
     between elements, so that the positions are those written here. Every
     text of the document is copied as text. -->
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform"
    xmlns:tdd="urn:ledgerline:tax-data-import" exclude-result-prefixes="tdd">
  <xsl:output method="html" encoding="UTF-8" indent="no"/>
  <xsl:strip-space elements="*"/>

  <xsl:key name="kind" match="*[local-name() = 'Slips']/*" use="local-name()"/>

  <xsl:template match="/">
    <xsl:variable name="body"
        select="/*/*[translate(local-name(), 'abcdefghijklmnopqrstuvwxyz', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ') != 'HEADER'][1]"/>
    <xsl:variable name="data" select="$body/*[1]/*[2]/*[1]"/>
    <html>
      <head>
        <meta charset="utf-8"/>
        <title>Tax data from CRA</title>
        <style>
          body { font-family: sans-serif; font-size: 10pt; margin: 16px; }
          h1 { font-size: 14pt; }
          h2 { font-size: 12pt; margin: 14px 0 4px; }
          ul { list-style: none; padding-left: 0; }
          li.slip { margin: 6px 0 10px 24px; }
          li.amount, p.amount { margin: 2px 0 2px 24px; }
          span.rate input { width: 6em; }
          td { padding: 1px 8px; border-bottom: 1px solid #ddd; }
          td.amount { text-align: right; }
        </style>
      </head>
      <body>
        <h1><xsl:text>Tax data </xsl:text><xsl:value-of select="$data/*[local-name() = 'TaxYear']"/></h1>
        <p><xsl:text>Tick the lists to import, then press Import.</xsl:text></p>
        <h2><xsl:text>Slips</xsl:text></h2>
        <xsl:for-each select="$data/*[local-name() = 'Slips']/*[generate-id() = generate-id(key('kind', local-name())[1])]">
          <xsl:call-template name="slips">
            <xsl:with-param name="all" select="key('kind', local-name())"/>
          </xsl:call-template>
        </xsl:for-each>
        <h2><xsl:text>Summary</xsl:text></h2>
        <xsl:for-each select="$data/*[local-name() = 'Amounts']/*">
          <xsl:choose>
            <xsl:when test="local-name() = 'Group'">
              <ul class="amounts">
                <li title="Tick to import these amounts"><input type="checkbox"/><xsl:value-of select="@label"/></li>
                <xsl:for-each select="*[local-name() = 'Amount']">
                  <li class="amount"><xsl:call-template name="amount"/></li>
                </xsl:for-each>
              </ul>
            </xsl:when>
            <xsl:when test="local-name() = 'Amount'">
              <p class="amount"><xsl:call-template name="amount"/></p>
            </xsl:when>
          </xsl:choose>
        </xsl:for-each>
      </body>
    </html>
  </xsl:template>

  <!-- The slips of one kind: the list's check box with the kind and the
       slip form it fills, then one item per slip. A kind the table does not
       name is listed as not imported, with no check box and no slips. -->
  <xsl:template name="slips">
    <xsl:param name="all"/>
    <xsl:variable name="kind" select="local-name()"/>
    <xsl:variable name="form" select="tdd:slip-form($kind)"/>
    <xsl:choose>
      <xsl:when test="$form = ''">
        <p class="unknown"><xsl:text>Not imported: </xsl:text><xsl:value-of select="$kind"/><xsl:text> (</xsl:text><xsl:value-of select="count($all)"/><xsl:text>)</xsl:text></p>
      </xsl:when>
      <xsl:otherwise>
        <ul class="slips">
          <li title="Tick to import these slips"><input type="checkbox"/><xsl:value-of select="$kind"/><xsl:text> </xsl:text><xsl:value-of select="$form"/><xsl:text> slips (</xsl:text><xsl:value-of select="count($all)"/><xsl:text>)&#10;</xsl:text></li>
          <xsl:for-each select="$all">
            <li class="slip">
              <b><xsl:value-of select="$form"/></b>
              <span class="issuer"><xsl:text> </xsl:text><xsl:value-of select="@issuer"/></span>
              <xsl:choose>
                <xsl:when test="@currency and @currency != 'CAD'">
                  <span class="rate"><xsl:text> - amounts in </xsl:text><xsl:value-of select="@currency"/><xsl:text>, rate to Canadian dollars: </xsl:text><input type="text" value="{@rate}"/></span>
                </xsl:when>
                <xsl:otherwise><span class="rate"/></xsl:otherwise>
              </xsl:choose>
              <table class="box">
                <xsl:for-each select="*">
                  <!-- A box by its element's name on the slip's form; an
                       "Amount" by its key, as the summary's. -->
                  <xsl:variable name="slip"><xsl:if test="local-name() != 'Amount'"><xsl:value-of select="$form"/></xsl:if></xsl:variable>
                  <xsl:variable name="name">
                    <xsl:choose>
                      <xsl:when test="local-name() = 'Amount'"><xsl:value-of select="@key"/></xsl:when>
                      <xsl:otherwise><xsl:value-of select="local-name()"/></xsl:otherwise>
                    </xsl:choose>
                  </xsl:variable>
                  <xsl:variable name="to" select="tdd:item(string($slip), string($name))"/>
                  <tr>
                    <xsl:call-template name="assign"><xsl:with-param name="to" select="$to"/></xsl:call-template>
                    <td class="name"><xsl:call-template name="words">
                      <xsl:with-param name="to" select="$to"/>
                      <xsl:with-param name="slip" select="string($slip)"/>
                      <xsl:with-param name="name" select="string($name)"/>
                    </xsl:call-template></td>
                    <td class="amount"><xsl:value-of select="normalize-space(self::*[not(*)])"/></td>
                  </tr>
                </xsl:for-each>
              </table>
            </li>
          </xsl:for-each>
        </ul>
      </xsl:otherwise>
    </xsl:choose>
  </xsl:template>

  <!-- An amount of the summary: its destination by its key, then the line
       it fills and its amount. -->
  <xsl:template name="amount">
    <xsl:variable name="to" select="tdd:item('', string(@key))"/>
    <xsl:call-template name="assign"><xsl:with-param name="to" select="$to"/></xsl:call-template>
    <xsl:call-template name="words">
      <xsl:with-param name="to" select="$to"/>
      <xsl:with-param name="slip" select="''"/>
      <xsl:with-param name="name" select="string(@key)"/>
    </xsl:call-template>
    <xsl:text>: </xsl:text>
    <xsl:value-of select="normalize-space(self::*[not(*)])"/>
  </xsl:template>

  <!-- The destination `to` the table gave, with the value, each of the
       characters that part the title made a "?": dropped, they would turn
       "1|500.00" into another number, where the entry check refuses it. An amount is the text of an element
       that holds no element: one that holds another has no amount, gets no
       destination and so is not imported. -->
  <xsl:template name="assign">
    <xsl:param name="to"/>
    <xsl:if test="$to != '' and not(*)">
      <xsl:attribute name="title">
        <xsl:value-of select="$to"/>
        <xsl:text>=</xsl:text>
        <xsl:value-of select="translate(normalize-space(.), '|=', '??')"/>
      </xsl:attribute>
    </xsl:if>
  </xsl:template>

  <!-- The words of a row: the form and line the item fills, from the table;
       for an item the table does not name, that it is not imported. -->
  <xsl:template name="words">
    <xsl:param name="to"/>
    <xsl:param name="slip"/>
    <xsl:param name="name"/>
    <xsl:choose>
      <xsl:when test="$to != ''"><xsl:value-of select="tdd:line($slip, $name)"/></xsl:when>
      <xsl:otherwise><xsl:text>Not imported: </xsl:text><xsl:value-of select="$name"/></xsl:otherwise>
    </xsl:choose>
  </xsl:template>
</xsl:stylesheet>